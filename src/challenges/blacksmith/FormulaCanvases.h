#pragma once

#include "ui/formula/FormulaLayout.h"

// The Blacksmith's two formula canvases as its window lays them out: their
// size and the font size L of the label each drawing follows. The drawings'
// styles are formula::styles::BlacksmithQuestion and BlacksmithExplanation.
namespace blacksmith {

// Over the question field (24 pixels, bold).
inline constexpr formula::FormulaFrame QuestionFormulaFrame{309, 70, 24};
// Inside the explanation label (16 pixels), below its first line.
inline constexpr formula::FormulaFrame ExplanationFormulaFrame{203, 50, 16};

} // namespace blacksmith
