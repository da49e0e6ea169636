#pragma once

#include <QStringView>

// The Blacksmith's ion selections before anyone chooses: 27 ion names each,
// in American spelling, joined by one Tab (none before the first name or
// after the last). The preferences take them as their defaults; the
// challenge falls back on them when a stored selection has too few ions.
namespace DefaultIons {

inline constexpr QStringView Positive =
    u"aluminum\tammonium\tcalcium\tcesium\tchromium (II)\tchromium (III)\tcobalt (II)\t"
    u"cobalt (III)\tcopper (I)\tcopper (II)\tiron (II)\tiron (III)\tlead (II)\tlead (IV)\t"
    u"lithium\tmagnesium\tmercury (I)\tmercury (II)\tnickel (II)\tnickel (III)\tpotassium\t"
    u"silver\tsodium\tstrontium\ttin (II)\ttin (IV)\tzinc";

inline constexpr QStringView Negative =
    u"acetate\tbromide\tcarbonate\tchlorate\tchloride\tchromate\tdichromate\tfluoride\t"
    u"hydride\thypochlorite\thydrogen carbonate\thydrogen sulfate\thydroxide\tiodate\t"
    u"iodide\tnitrate\tnitrite\toxide\tperchlorate\tperiodate\tpermanganate\tphosphate\t"
    u"phosphite\tsilicate\tsulfate\tsulfide\tsulfite";

} // namespace DefaultIons
