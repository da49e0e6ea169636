/*
 * Qt Test cases drive a PreferencesForm without a window and check what its controls show, what
 * Save stores in the global preferences and in the settings file, and every message the form
 * reports. Before each test, init restores the default preferences and deletes the settings file,
 * which sits under a temporary XDG_CONFIG_HOME set once for the run. A test first sets stored
 * values, then builds a Form, which opens the form at once and keeps each reported text. It then
 * applies edits by control name, or presses buttons, and reads the results back through shown,
 * text, isChecked and the Globals values. Most slots are data-driven: a matching _data slot lists
 * one case per row, and QtTest runs init before each row.
 */
#include "PrefsTestData.h"
#include "TestSupport.h"
#include "app/Lock.h"
#include "app/PreferenceSchema.h"
#include "app/Preferences.h"
#include "data/Globals.h"
#include "quiz/ChallengeCatalogue.h"
#include "ui/prefs/PreferenceControls.h"
#include "ui/prefs/PreferenceMap.h"
#include "ui/prefs/PreferencesForm.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using prefs::Control;
using prefs::Kind;
using prefs::PreferencesForm;
using PrefsTestData::preferenceText;
using PrefsTestData::setPreference;

namespace {

// Looks a control up by the name used in the data tables. An unknown name stops the whole run
// through qFatal, so a mistyped table entry fails loudly instead of quietly acting on
// Control::None.
Control named(const QString &name)
{
    // The bytes are kept in a named local because QLatin1String only points at them; the view
    // passed to controlNamed is valid only while latin lives.
    const QByteArray latin = name.toLatin1();
    const Control c = prefs::controlNamed(QLatin1String(latin.constData(), latin.size()));
    // None is what controlNamed returns for a name it does not know, as
    // controlTableHoldsTheWindowsControlsInCreationOrder also checks with "nothing".
    if (c == Control::None)
        qFatal("no control %s", latin.constData());
    return c;
}

// A form whose messages are kept.
struct Form
{
    // Every text the form reports, in the order given. Tests compare the whole list, so both the
    // number of messages and their order matter.
    QStringList messages;
    // Members are built in declaration order, so messages already exists when the form is
    // constructed with a callback that appends to it through this. Moving this line above messages
    // would hand the form a callback into an unbuilt list.
    PreferencesForm form{[this](const QString &text) { messages << text; }};

    // Opening in the constructor means the form reads whatever preferences are stored at that
    // moment; every test therefore sets its stored values before it declares a Form.
    Form() { form.open(); }

    // "name=text" puts the text into a number field; "name" alone turns a
    // box or radio on, "!name" turns it off.
    void apply(const QStringList &edits)
    {
        // Edits are applied in list order, which matters when one control is changed twice, e.g.
        // {"!prefTimeLimitCheckBox", "prefTimeLimitCheckBox"} ends with the box on, or when a
        // later radio turns off its partner.
        for (const QString &edit : edits) {
            // The '=' check comes first, so "c1numberField=" puts an empty text into the field
            // rather than being read as a box name. section(…, 1) with its default end returns
            // everything after the first '=', so the text itself may hold further '=' signs.
            if (edit.contains(QLatin1Char('=')))
                form.setText(named(edit.section(QLatin1Char('='), 0, 0)),
                             edit.section(QLatin1Char('='), 1));
            else if (edit.startsWith(QLatin1Char('!')))
                form.setChecked(named(edit.mid(1)), false);
            else
                form.setChecked(named(edit), true);
        }
    }
};

// What a control shows, as one text: a field's or label's text, "on" or
// "off" for a box or radio, the item index for a pop-up menu.
QString shown(const PreferencesForm &form, Control c)
{
    // The control's kind from the design table picks the form of the answer, so one expected-text
    // column can cover fields, boxes, radios and pop-ups alike; e.g. a pop-up with its third item
    // selected gives "2", a ticked radio gives "on".
    switch (prefs::design(c).kind) {
    case Kind::CheckBox:
    case Kind::RadioButton:
        return form.isChecked(c) ? QStringLiteral("on") : QStringLiteral("off");
    case Kind::PopupMenu:
        return QString::number(form.selectedIndex(c));
    // Number fields, labels and every other kind fall through to the control's text, which is also
    // how the difficulty captions and the "in play" labels are read.
    default:
        return form.text(c);
    }
}

} // namespace

// QtTest runs each private slot as a test; initTestCase and cleanupTestCase run once around the
// whole set, init before every test and every data row.
class TestPreferencesForm : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is removed with it, so every settings file the tests
    // write goes into a throwaway folder.
    QTemporaryDir config_;

private slots:
    // Runs once, before any form is built. The variable is set before the built-in data loads, and
    // failedSaveKeepsTheValuesForTheRun later points it elsewhere for one Save and puts it back.
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        // Loaded once for the run; the captions and counts checked below, such as the question
        // banks and the ion list, come from this data.
        PrefsTestData::loadBuiltInData();
    }
    // Runs after the last test and passes an empty value to setBritishTranslator.
    void cleanupTestCase() { blacksmith::setBritishTranslator({}); }
    // Runs before each test function and each of its data rows, so no case sees the values or the
    // file left by the one before.
    void init()
    {
        orvantor::setDefaultPreferences();
        // With the file gone, fileValue in a test can only see what that test's own Save wrote.
        QFile::remove(orvantor::preferencesFilePath());
    }

    // ---- The tables --------------------------------------------------------------

    void controlTableHoldsTheWindowsControlsInCreationOrder()
    {
        const auto designs = prefs::controlDesigns();
        // The table must hold 89 designs; together with the distinct-name check below this pins
        // the full set of controls.
        QCOMPARE(int(designs.size()), 89);
        QList<int> perPage(7, 0);
        QSet<QString> names;
        // Each design's id must equal its index, so the table can be indexed by a control's id,
        // e.g. designs[18] is TabPanel1.
        for (int i = 0; i < int(designs.size()); ++i) {
            QCOMPARE(int(designs[size_t(i)].id), i);
            // A set of names of size 89 proves no two controls share a name, which controlNamed
            // depends on.
            names.insert(prefs::controlName(designs[size_t(i)].id));
            // Page numbers must lie in 0 to 6, the seven slots of perPage.
            ++perPage[designs[size_t(i)].page];
        }
        QCOMPARE(names.size(), 89);
        // 28 + 10 + 11 + 11 + 8 + 13 + 8 = 89, so every design falls on one of the seven pages and
        // none is missed.
        QCOMPARE(perPage, QList<int>({28, 10, 11, 11, 8, 13, 8}));
        // The window's controls come first and last, the tabs' between.
        QCOMPARE(designs[18].id, Control::TabPanel1);
        QCOMPARE(designs[19].id, Control::c1AllRadio);
        QCOMPARE(designs[79].id, Control::c2NumberField);
        QCOMPARE(designs[80].id, Control::c4SpellingPopup);
        // Lookup by exact name returns that control; an unknown name returns None.
        QCOMPARE(prefs::controlNamed(QLatin1String("c7OldNamesCheckbox")), Control::c7OldNamesCheckbox);
        QCOMPARE(prefs::controlNamed(QLatin1String("nothing")), Control::None);
    }

    // The tabs take their captions from the challenge catalogue.
    void tabsFollowTheCatalogue()
    {
        QStringList words;
        // The catalogue's rows in order give the six challenge words that the tab captions and the
        // range messages below use.
        for (const quiz::ChallengeRow &row : quiz::challenges())
            words << row.word;
        QCOMPARE(words, QStringList({"Scribe", "Blacksmith", "Apprentice", "Apothecary", "Journeyman",
                                     "Orvantor"}));
    }

    // Every preference the window edits has its control of the right kind,
    // every number field is checked once on Save, and the window edits all
    // preferences but four.
    void mapCoversEveryPreferenceOnce()
    {
        // Collects the key of every preference some binding edits, to compare with the full
        // preference list below.
        QSet<QString> keys;
        for (const prefs::PreferenceBinding &b : prefs::preferenceBindings()) {
            keys.insert(b.row().key);
            const Kind kind = prefs::design(b.control).kind;
            // How a binding shows its value decides which kind of control it must be bound to;
            // Number and Pool both need a number field.
            switch (b.shows) {
            case prefs::Shows::Number:
            case prefs::Shows::Pool:
                QCOMPARE(kind, Kind::NumberField);
                break;
            case prefs::Shows::Check:
                QCOMPARE(kind, Kind::CheckBox);
                break;
            case prefs::Shows::Popup:
                QCOMPARE(kind, Kind::PopupMenu);
                break;
            case prefs::Shows::Choice:
                QCOMPARE(kind, Kind::RadioButton);
                // A Choice binding is a radio whose pair partner must be the binding's other
                // control, so choosing one radio of the pair and storing the other value stay
                // consistent.
                QCOMPARE(prefs::partnerOf(b.control), b.other);
                break;
            }
        }
        // The two ion-list keys are counted as edited by hand, so only the four keys in the
        // comparison below may be left over.
        keys << "c7PosIons" << "c7NegIons";
        QSet<QString> all;
        for (const orvantor::PreferenceRow &row : orvantor::preferenceRows())
            all.insert(row.key);
        // The set difference is the preferences the window never edits; exactly these four.
        QCOMPARE(all - keys, QSet<QString>({"prefPrefPass", "prefLastVersion", "prefPeriodicTablePath",
                                            "prefAnnounceCorrectDurationMS"}));

        QList<Control> checked;
        for (const prefs::CheckStep &step : prefs::checkSteps()) {
            // Only steps with a range check a number field; other steps, such as cross-checks, are
            // skipped here.
            if (step.range)
                checked << step.range->field;
        }
        QList<Control> fields;
        for (const prefs::ControlDesign &design : prefs::controlDesigns()) {
            if (design.kind == Kind::NumberField)
                fields << design.id;
        }
        // As sets, the fields Save checks must equal every number field in the design table, so no
        // field goes unchecked.
        QCOMPARE(QSet<Control>(checked.begin(), checked.end()), QSet<Control>(fields.begin(), fields.end()));
        // The set comparison would hide a field checked twice; comparing the list's length to 10
        // as well catches that.
        QCOMPARE(checked.size(), 10);
    }

    // ---- Reading a field ------------------------------------------------------------

    void fieldValues_data()
    {
        // Each row pairs a typed text with the whole number fieldValue must read from it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("whole") << "42" << 42;
        // Leading blanks are skipped and trailing text after the number is ignored, so "   7"
        // gives 7 and "8abc" gives 8.
        QTest::newRow("blanks first") << "   7" << 7;
        QTest::newRow("followed by text") << "8abc" << 8;
        // Empty text and text with no number both read as 0.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no number") << "abc" << 0;
        // Fractions round to the nearest whole number, halves away from zero: 12.4 gives 12, 4.6
        // gives 5, 12.5 gives 13.
        QTest::newRow("rounds down") << "12.4" << 12;
        QTest::newRow("rounds up") << "4.6" << 5;
        QTest::newRow("half away from zero") << "12.5" << 13;
        QTest::newRow("negative") << "-3" << -3;
        // Exponents are read: 1.5e1 is 15.
        QTest::newRow("exponent") << "1.5e1" << 15;
        // Values beyond int are clamped to its limits rather than wrapping: 1e12, thirty digits
        // and 1e999 all give the int maximum, -1e12 the minimum.
        QTest::newRow("beyond int, exponent") << "1e12" << std::numeric_limits<int>::max();
        QTest::newRow("thirty digits") << "123456789012345678901234567890" << std::numeric_limits<int>::max();
        QTest::newRow("below int") << "-1e12" << std::numeric_limits<int>::min();
        QTest::newRow("huge exponent") << "1e999" << std::numeric_limits<int>::max();
    }
    void fieldValues()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(prefs::fieldValue(text), value);
    }

    // ---- Showing and storing ------------------------------------------------------

    // A preference set apart from its default is shown by its control, and
    // Save stores it back (or the value the control stands for).
    void storedValuesShowAndSaveBack_data()
    {
        // key and value are what is stored before opening; control is the control to inspect,
        // shows what it must show, stored what the preference must hold after Save.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("stored");
        QTest::newRow("c1Number") << "c1Number" << "42" << "c1numberField" << "42" << "42";
        QTest::newRow("c1format") << "c1format" << "2" << "c1FormatPopup" << "2" << "2";
        // One stored value can be checked on two controls: 40 ticks the first-N radio and also
        // puts 40 into the first-N field.
        QTest::newRow("c1 first 40") << "c1includeElements" << "40" << "c1FirstNRadio" << "on" << "40";
        QTest::newRow("c1 first 40, field") << "c1includeElements" << "40" << "c1FirstNField" << "40" << "40";
        // Per these rows, 111 ticks the All radio while the first-N field keeps 54, and Save
        // stores 111 back even though the field shows 54.
        QTest::newRow("c1 any") << "c1includeElements" << "111" << "c1AllRadio" << "on" << "111";
        QTest::newRow("c1 any, field 54") << "c1includeElements" << "111" << "c1FirstNField" << "54" << "111";
        QTest::newRow("c2Number") << "c2Number" << "250" << "c2NumberField" << "250" << "250";
        QTest::newRow("c2format") << "c2format" << "1" << "c2FormatPopup" << "1" << "1";
        QTest::newRow("c2easySpell") << "c2easySpell" << "0" << "c2easySpellCheckbox" << "off" << "0";
        // A stored 5 ticks the any-elements radio, and Save stores that radio's value, 1, not the
        // 5 that was read.
        QTest::newRow("c2 elements 5") << "c2includeElements" << "5" << "c2anyElementsRadio" << "on" << "1";
        // 0 ticks the common-elements radio and is stored back as 0.
        QTest::newRow("c2 elements 0") << "c2includeElements" << "0" << "c2CommonElementsRadio" << "on" << "0";
        QTest::newRow("c2OldNames") << "c2OldNames" << "1" << "c2OldNamesCheckBox" << "on" << "1";
        QTest::newRow("c2Covalent") << "c2Covalent" << "1" << "c2covalentCheckbox" << "on" << "1";
        QTest::newRow("c2Acids") << "c2Acids" << "1" << "c2acidCheckBox" << "on" << "1";
        QTest::newRow("c2AnyCovalent") << "c2AnyCovalent" << "1" << "c2AnyCovalentCheckBox" << "on" << "1";
        QTest::newRow("c2AcidNames") << "c2AcidNames" << "2" << "acidTypePop" << "2" << "2";
        QTest::newRow("c3Number") << "c3Number" << "7" << "c3numberField" << "7" << "7";
        QTest::newRow("c3EasyQuest") << "c3EasyQuest" << "0" << "c3EasyDifficulty" << "off" << "0";
        QTest::newRow("c3WizardQuest") << "c3WizardQuest" << "1" << "c3WizardDifficulty" << "on" << "1";
        QTest::newRow("prefshowCorrectToggle") << "prefshowCorrectToggle" << "0" << "prefShowCorrectCheckbox"
                                               << "off" << "0";
        QTest::newRow("prefIncorrectLimitToggle") << "prefIncorrectLimitToggle" << "0"
                                                  << "prefIncorrectLimitCheckBox" << "off" << "0";
        QTest::newRow("prefIncorrect") << "prefIncorrect" << "9" << "prefincorrectField" << "9" << "9";
        QTest::newRow("prefTimeLimitToggle") << "prefTimeLimitToggle" << "0" << "prefTimeLimitCheckBox"
                                             << "off" << "0";
        QTest::newRow("prefTimeLimit") << "prefTimeLimit" << "120" << "prefTimeField" << "120" << "120";
        // Spelling 2 ticks the British radio and is kept.
        QTest::newRow("British") << "prefSpelling" << "2" << "c4SpellBritish" << "on" << "2";
        // Any other spelling value, here 4 and 0, shows American and is stored back as 1 after
        // Save.
        QTest::newRow("spelling 4 shows American") << "prefSpelling" << "4" << "c4SpellAmerican" << "on"
                                                   << "1";
        QTest::newRow("spelling 0 shows American") << "prefSpelling" << "0" << "c4SpellBritish" << "off"
                                                   << "1";
        QTest::newRow("prefShowCurrentScore") << "prefShowCurrentScore" << "0" << "prefcurrentScoreCheckbox"
                                              << "off" << "0";
        QTest::newRow("prefAnnounceCorrect") << "prefAnnounceCorrect" << "0" << "prefPauseCheckBox" << "off"
                                             << "0";
        QTest::newRow("prefNameReminder") << "prefNameReminder" << "0" << "prefNameReminderCheckBox" << "off"
                                          << "0";
        QTest::newRow("prefBlockInterface") << "prefBlockInterface" << "0" << "prefBlockInterfaceCheckBox"
                                            << "off" << "0";
        QTest::newRow("c5number") << "c5number" << "12" << "c5NumberField" << "12" << "12";
        QTest::newRow("c5format") << "c5format" << "1" << "c5FormatPopup" << "1" << "1";
        QTest::newRow("c5 first 60") << "c5includeElements" << "60" << "c5FirstNRadio" << "on" << "60";
        QTest::newRow("c5 any") << "c5includeElements" << "111" << "c5AnyRadio" << "on" << "111";
        QTest::newRow("c5 any, field 36") << "c5includeElements" << "111" << "c5FirstNField" << "36" << "111";
        QTest::newRow("c5smallTable") << "c5smallTable" << "0" << "c5smallTableCheckBox" << "off" << "0";
        QTest::newRow("c5includeIons") << "c5includeIons" << "1" << "c5IncludeIonsCheckBox" << "on" << "1";
        QTest::newRow("c6Number") << "c6Number" << "6" << "c6NumberField" << "6" << "6";
        QTest::newRow("c6EasyEq") << "c6EasyEq" << "0" << "c6EasyCheck" << "off" << "0";
        QTest::newRow("c6MediumEq") << "c6MediumEq" << "0" << "c6MediumCheck" << "off" << "0";
        QTest::newRow("c6WizardEq") << "c6WizardEq" << "0" << "c6WizardCheck" << "off" << "0";
        QTest::newRow("c7number") << "c7number" << "20" << "c7numberField" << "20" << "20";
        QTest::newRow("c7useTraditionalNames") << "c7useTraditionalNames" << "0" << "c7OldNamesCheckbox"
                                               << "off" << "0";
        QTest::newRow("c7Format") << "c7Format" << "1" << "c7FormatMenu" << "1" << "1";
    }
    // One row per preference: the stored value must reach the control on opening and come back
    // unchanged, or as the value the control stands for, through Save.
    void storedValuesShowAndSaveBack()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, control);
        QFETCH(QString, shows);
        QFETCH(QString, stored);
        // Set before the Form is built, since the form reads preferences only when it opens.
        setPreference(key, value);
        Form f;
        QCOMPARE(shown(f.form, named(control)), shows);
        f.form.save();
        // A value already in range must give no message on Save.
        QCOMPARE(f.messages, QStringList());
        QCOMPARE(preferenceText(key), stored);
        // The file must agree with the in-memory value, so Save both assigns and writes.
        QCOMPARE(PrefsTestData::fileValue(key), stored);
    }

    // Everything apart from the defaults at once: saved without a change,
    // the preferences and the file hold the same values.
    void roundTripOfEveryPreference()
    {
        // Every preference the window edits, each away from its default, plus the two ion lists as
        // tab-separated names.
        const QList<QPair<QString, QString>> values{
            {"c1Number", "42"},          {"c1format", "2"},          {"c1includeElements", "111"},
            {"c2Number", "250"},         {"c2format", "1"},          {"c2easySpell", "0"},
            {"c2includeElements", "1"},  {"c2OldNames", "1"},        {"c2Covalent", "1"},
            {"c2Acids", "1"},            {"c2AnyCovalent", "1"},     {"c2AcidNames", "2"},
            {"c3Number", "7"},           {"c3EasyQuest", "0"},       {"c3MediumQuest", "0"},
            {"c3WizardQuest", "1"},      {"prefshowCorrectToggle", "0"},
            {"prefIncorrectLimitToggle", "0"}, {"prefIncorrect", "9"}, {"prefTimeLimitToggle", "0"},
            {"prefTimeLimit", "120"},    {"prefSpelling", "2"},      {"prefShowCurrentScore", "0"},
            {"prefAnnounceCorrect", "0"}, {"prefNameReminder", "0"}, {"prefBlockInterface", "0"},
            {"c5number", "12"},          {"c5format", "2"},          {"c5includeElements", "60"},
            {"c5smallTable", "0"},       {"c5includeIons", "1"},     {"c6Number", "6"},
            {"c6EasyEq", "0"},           {"c6MediumEq", "1"},        {"c6WizardEq", "0"},
            {"c7number", "20"},          {"c7useTraditionalNames", "0"}, {"c7Format", "2"},
            {"c7PosIons", "aluminium\tsodium\tzinc"}, {"c7NegIons", "oxide\tsulphate"},
        };
        for (const auto &[key, value] : values)
            setPreference(key, value);
        Form f;
        // Saved without touching any control, so whatever reaches the file came only through
        // opening and Save.
        f.form.save();
        QCOMPARE(f.messages, QStringList());
        // Read back from the file as the next start does.
        orvantor::setDefaultPreferences();
        orvantor::loadPreferences();
        for (const auto &[key, value] : values)
            QCOMPARE(preferenceText(key) + " " + key, value + " " + key);
    }

    // A Save that cannot write the file says so; the new values stay for
    // the run.
    void failedSaveKeepsTheValuesForTheRun()
    {
        // The write failure is expected through this recorder rather than the form's own message
        // list.
        TestSupport::MessageRecorder recorder;
        QTemporaryDir home;
        // Kept so the real config folder can be restored right after Save.
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        {
            // A plain file named orvantor is created inside the new config folder before the Form
            // opens, so Save cannot write its settings there.
            QFile blocker(home.path() + QStringLiteral("/orvantor"));
            // The inner block closes the file again before the form opens.
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        Form f;
        f.apply({"c3numberField=12"});
        f.form.save();
        // Restored before any check, because a failing QCOMPARE returns from the test and would
        // otherwise leave the variable pointing at a folder removed when home goes out of scope.
        qputenv("XDG_CONFIG_HOME", previous);
        QCOMPARE(recorder.texts.size(), 1);
        // Exactly one report, and it must carry the "(Error #7)" tag.
        QVERIFY(recorder.texts.first().contains(QStringLiteral("(Error #7)")));
        // The new value stays in memory for the run although the file was not written.
        QCOMPARE(Globals::c3number, 12);
    }

    // Typed entries are stored as the whole numbers they round to, never
    // cut below a minimum.
    void fractionalEntriesStoreTheirRoundedValue_data()
    {
        // Each row types a text into a field, saves, and names the preference that must hold the
        // rounded value.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // 4.6 rounds to 5, the minimum, so it passes without a message although the typed 4.6 is
        // below 5.
        QTest::newRow("4.6 with a minimum of 5") << "c1numberField" << "4.6" << "c1Number" << "5";
        QTest::newRow("12.4") << "c2NumberField" << "12.4" << "c2Number" << "12";
        QTest::newRow("12.5") << "c2NumberField" << "12.5" << "c2Number" << "13";
        // 40.7 rounds to 41 for the first-N field.
        QTest::newRow("first N 40.7") << "c1FirstNField" << "40.7" << "c1includeElements" << "41";
        // Leading blanks are skipped and " seconds" is ignored, so 90 is stored.
        QTest::newRow("blanks and text") << "prefTimeField" << "  90 seconds" << "prefTimeLimit" << "90";
    }
    void fractionalEntriesStoreTheirRoundedValue()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        Form f;
        f.apply({field + "=" + text});
        f.form.save();
        QCOMPARE(f.messages, QStringList());
        // Save leaves the field's typed text as it was; only the stored value is rounded.
        QCOMPARE(f.form.text(named(field)), text);
        QCOMPARE(preferenceText(key), stored);
    }

    // ---- Save's checks ---------------------------------------------------------------

    void outOfRangeEntriesAreCorrectedInOrder_data()
    {
        // edits go through Form::apply; corrected lists "field=text" pairs to check afterwards;
        // messages is the exact list expected, in order.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("corrected");
        QTest::addColumn<QStringList>("messages");
        // Ending shared by the two cross-check messages: when questions per round exceed the
        // first-N value, the count is set to 5 and the first-N field to 10 for Scribe or 15 for
        // Journeyman.
        const QString crossTail = QStringLiteral("\n\nQuestions per round has been set to 5, elements per round is set to ");
        const QString reenter = QStringLiteral(".  Reenter the preferences to adjust this.");
        const QString scribeCross =
            QStringLiteral("Scribe's Challenge questions per round must be less than Scribe's Challenge "
                           "include first ___ elements.")
            + crossTail + "10" + reenter;
        const QString journeymanCross =
            QStringLiteral("Journeyman's Challenge questions per round must be less than Journeyman's "
                           "Challenge include first ___ elements.")
            + crossTail + "15" + reenter;

        // No edits: default values pass every check and nothing is reported.
        QTest::newRow("nothing to correct") << QStringList{} << QStringList{} << QStringList{};
        // An empty field reads as 0, below the minimum of 5, so 5 is put in.
        QTest::newRow("empty Scribe count")
            << QStringList{"c1numberField="} << QStringList{"c1numberField=5"}
            << QStringList{"Minimum Scribe's Challenge elements per round is 5.  5 substituted for your entry."};
        // "abc" reads as 0, below Journeyman's first-N minimum of 15, so 15 is put in. Message
        // texts are compared exactly, spacing and punctuation included.
        QTest::newRow("abc in the Journeyman's first N")
            << QStringList{"c5FirstNField=abc"} << QStringList{"c5FirstNField=15"}
            << QStringList{"Minimum Journeyman's Challenge include first __ elements is 15  15 substituted for "
                           "your entry."};
        // Scribe's first-N maximum is 110: 110 passes, 111 becomes 110.
        QTest::newRow("Scribe first 110 accepted") << QStringList{"c1FirstNField=110"}
                                                   << QStringList{"c1FirstNField=110"} << QStringList{};
        QTest::newRow("Scribe first 111")
            << QStringList{"c1FirstNField=111"} << QStringList{"c1FirstNField=110"}
            << QStringList{"Maximum Scribe's Challenge include first __ elements is 110.  110 substituted for "
                           "your entry."};
        // Journeyman's first-N maximum is 109: 109 passes, 110 becomes 109.
        QTest::newRow("Journeyman first 109 accepted") << QStringList{"c5FirstNField=109"}
                                                       << QStringList{"c5FirstNField=109"} << QStringList{};
        QTest::newRow("Journeyman first 110")
            << QStringList{"c5FirstNField=110"} << QStringList{"c5FirstNField=109"}
            << QStringList{"Maximum Journeyman's Challenge include first __ elements is 109.  109 substituted "
                           "for your entry."};
        // First N is raised to 110 so that a count of 100 does not trip the cross-check against
        // the default 54. 100.4 rounds to 100, the maximum, and passes with its typed text kept;
        // 100.6 rounds to 101 and becomes 100.
        QTest::newRow("100.4 passes as typed")
            << QStringList{"c1FirstNField=110", "c1numberField=100.4"}
            << QStringList{"c1numberField=100.4"} << QStringList{};
        QTest::newRow("100.6")
            << QStringList{"c1FirstNField=110", "c1numberField=100.6"} << QStringList{"c1numberField=100"}
            << QStringList{"Maximum Scribe's Challenge elements per round is 100.  100 substituted for your "
                           "entry."};
        QTest::newRow("Apprentice 501")
            << QStringList{"c2NumberField=501"} << QStringList{"c2NumberField=500"}
            << QStringList{"Maximum Apprentice's Challenge formulas per round is 500.  500 substituted for your "
                           "entry."};
        QTest::newRow("Apprentice 4")
            << QStringList{"c2NumberField=4"} << QStringList{"c2NumberField=5"}
            << QStringList{"Minimum Apprentice's Challenge formulas per round is 5.  5 substituted for your "
                           "entry."};
        // First N is raised to 109 for the same reason, leaving only the count's own maximum of
        // 100 to act.
        QTest::newRow("Journeyman count 101, one blank")
            << QStringList{"c5FirstNField=109", "c5NumberField=101"} << QStringList{"c5NumberField=100"}
            << QStringList{"Maximum Journeyman's Challenge elements per round is 100. 100 substituted for your "
                           "entry."};
        QTest::newRow("Journeyman count 4")
            << QStringList{"c5NumberField=4"} << QStringList{"c5NumberField=5"}
            << QStringList{"Minimum Journeyman's Challenge elements per round is 5.  5 substituted for your "
                           "entry."};
        QTest::newRow("Orvantor 21")
            << QStringList{"c3numberField=21"} << QStringList{"c3numberField=20"}
            << QStringList{"Maximum Orvantor's Challenge questions per round is 20.  20 substituted for your "
                           "entry."};
        QTest::newRow("Orvantor 3")
            << QStringList{"c3numberField=3"} << QStringList{"c3numberField=4"}
            << QStringList{"Minimum Orvantor's Challenge questions per round is 4.  4 substituted for your "
                           "entry."};
        // -3 is below the guess-limit minimum of 1.
        QTest::newRow("guess limit -3, trailing blank")
            << QStringList{"prefincorrectField=-3"} << QStringList{"prefincorrectField=1"}
            << QStringList{"Minimum Guess Limit per question is 1.  1 substituted for your entry. "};
        // The guess limit is checked even with its box turned off.
        QTest::newRow("guess limit 0 while off")
            << QStringList{"!prefIncorrectLimitCheckBox", "prefincorrectField=0"}
            << QStringList{"prefincorrectField=1"}
            << QStringList{"Minimum Guess Limit per question is 1.  1 substituted for your entry. "};
        // Some maximum messages carry a second paragraph on how to lift the limit.
        QTest::newRow("guess limit 51, two parts")
            << QStringList{"prefincorrectField=51"} << QStringList{"prefincorrectField=50"}
            << QStringList{"Maximum Guess Limit per question is 50.  50 substituted for your entry.\n\nTo force "
                           "the user to pick the correct answer--unlimited guessing--uncheck the 'Guess Limit "
                           "Per Question' box."};
        QTest::newRow("time 5000, two parts")
            << QStringList{"prefTimeField=5000"} << QStringList{"prefTimeField=1000"}
            << QStringList{"Maximum Time Limit per question is 1000 seconds.  1000 substituted for your "
                           "entry.\n\nFor unlimited time, uncheck the 'Time Limit Per Question' box."};
        QTest::newRow("time 4, trailing blank")
            << QStringList{"prefTimeField=4"} << QStringList{"prefTimeField=5"}
            << QStringList{"Minimum Time Limit per question is 5 seconds.  5 substituted for your entry. "};
        // 1e12 reads as the int maximum, far above 1000, so 1000 is put in; the thirty-digit and
        // -1e12 rows below clamp the same way.
        QTest::newRow("time 1e12")
            << QStringList{"prefTimeField=1e12"} << QStringList{"prefTimeField=1000"}
            << QStringList{"Maximum Time Limit per question is 1000 seconds.  1000 substituted for your "
                           "entry.\n\nFor unlimited time, uncheck the 'Time Limit Per Question' box."};
        QTest::newRow("Apprentice thirty digits")
            << QStringList{"c2NumberField=123456789012345678901234567890"} << QStringList{"c2NumberField=500"}
            << QStringList{"Maximum Apprentice's Challenge formulas per round is 500.  500 substituted for your "
                           "entry."};
        QTest::newRow("Apprentice -1e12")
            << QStringList{"c2NumberField=-1e12"} << QStringList{"c2NumberField=5"}
            << QStringList{"Minimum Apprentice's Challenge formulas per round is 5.  5 substituted for your "
                           "entry."};
        QTest::newRow("Apothecary 16")
            << QStringList{"c6NumberField=16"} << QStringList{"c6NumberField=15"}
            << QStringList{"Maximum Apothecary's Challenge equations per round is 15.  15 substituted for your "
                           "entry."};
        QTest::newRow("Apothecary 3")
            << QStringList{"c6NumberField=3"} << QStringList{"c6NumberField=4"}
            << QStringList{"Minimum Apothecary's Challenge equations per round is 4.  4 substituted for your "
                           "entry."};
        QTest::newRow("Blacksmith 26, one blank")
            << QStringList{"c7numberField=26"} << QStringList{"c7numberField=25"}
            << QStringList{"Maximum Blacksmith's Challenge ions per round is 25. 25 substituted for your entry."};
        QTest::newRow("Blacksmith 4, one blank")
            << QStringList{"c7numberField=4"} << QStringList{"c7numberField=5"}
            << QStringList{"Minimum Blacksmith's Challenge ions per round is 5. 5 substituted for your entry."};

        // Cross-checks.
        QTest::newRow("Journeyman 20 of 20 passes")
            << QStringList{"c5FirstNRadio", "c5NumberField=20", "c5FirstNField=20"}
            << QStringList{"c5NumberField=20", "c5FirstNField=20"} << QStringList{};
        // 21 of 20 fails, so both fields are reset: count 5, first N 15.
        QTest::newRow("Journeyman 21 of 20")
            << QStringList{"c5FirstNRadio", "c5NumberField=21", "c5FirstNField=20"}
            << QStringList{"c5NumberField=5", "c5FirstNField=15"} << QStringList{journeymanCross};
        // Unlike the range checks, which let 100.4 pass as 100, the cross-check rejects 20.4
        // against 20.
        QTest::newRow("Journeyman 20.4 of 20")
            << QStringList{"c5FirstNRadio", "c5NumberField=20.4", "c5FirstNField=20"}
            << QStringList{"c5NumberField=5", "c5FirstNField=15"} << QStringList{journeymanCross};
        // With the any radio on, 60 of 20 raises no cross-check.
        QTest::newRow("Journeyman 60 of any elements")
            << QStringList{"c5AnyRadio", "c5NumberField=60", "c5FirstNField=20"}
            << QStringList{"c5NumberField=60", "c5FirstNField=20"} << QStringList{};
        QTest::newRow("Scribe 55 of 54")
            << QStringList{"c1FirstNRadio", "c1numberField=55", "c1FirstNField=54"}
            << QStringList{"c1numberField=5", "c1FirstNField=10"} << QStringList{scribeCross};
        QTest::newRow("Scribe 60 of any elements")
            << QStringList{"c1AllRadio", "c1numberField=60", "c1FirstNField=54"}
            << QStringList{"c1numberField=60", "c1FirstNField=54"} << QStringList{};
        // First N 5 is below its minimum and becomes 10; then 50 of 10 fails the cross-check and
        // both fields reset, giving two messages in that order.
        QTest::newRow("Scribe 50 of 5: minimum, then cross-check")
            << QStringList{"c1FirstNRadio", "c1numberField=50", "c1FirstNField=5"}
            << QStringList{"c1numberField=5", "c1FirstNField=10"}
            << QStringList{"Minimum Scribe's Challenge include first __ elements is 10.  10 substituted for "
                           "your entry.",
                           scribeCross};
        // Messages follow the order of Save's checks, not the order of the edits.
        QTest::newRow("Scribe 0 and first 500: two boxes in step order")
            << QStringList{"c1numberField=0", "c1FirstNField=500"}
            << QStringList{"c1numberField=5", "c1FirstNField=110"}
            << QStringList{"Minimum Scribe's Challenge elements per round is 5.  5 substituted for your entry.",
                           "Maximum Scribe's Challenge include first __ elements is 110.  110 substituted for "
                           "your entry."};
        // Traced in step order: Scribe count 200 becomes 100, first N 0 becomes 10, Apprentice 0
        // becomes 5, Journeyman count 200 becomes 100 and first N 200 becomes 109, so 100 of 109
        // passes; Orvantor 0 becomes 4, guesses 1, time 5, Apothecary 4; then Scribe's 100 of 10
        // fails the cross-check and resets to 5 and 10, and Blacksmith 0 becomes 5 last.
        QTest::newRow("every field wrong, in step order")
            << QStringList{"c7numberField=0", "c6NumberField=0", "prefTimeField=0", "prefincorrectField=0",
                           "c3numberField=0", "c5FirstNField=200", "c5NumberField=200", "c2NumberField=0",
                           "c1FirstNField=0", "c1numberField=200", "c5FirstNRadio", "c1FirstNRadio"}
            << QStringList{"c1numberField=5", "c1FirstNField=10", "c2NumberField=5", "c5NumberField=100",
                           "c5FirstNField=109", "c3numberField=4", "prefincorrectField=1", "prefTimeField=5",
                           "c6NumberField=4", "c7numberField=5"}
            << QStringList{
                   "Maximum Scribe's Challenge elements per round is 100.  100 substituted for your entry.",
                   "Minimum Scribe's Challenge include first __ elements is 10.  10 substituted for your entry.",
                   "Minimum Apprentice's Challenge formulas per round is 5.  5 substituted for your entry.",
                   "Maximum Journeyman's Challenge elements per round is 100. 100 substituted for your entry.",
                   "Maximum Journeyman's Challenge include first __ elements is 109.  109 substituted for your "
                   "entry.",
                   "Minimum Orvantor's Challenge questions per round is 4.  4 substituted for your entry.",
                   "Minimum Guess Limit per question is 1.  1 substituted for your entry. ",
                   "Minimum Time Limit per question is 5 seconds.  5 substituted for your entry. ",
                   "Minimum Apothecary's Challenge equations per round is 4.  4 substituted for your entry.",
                   scribeCross,
                   "Minimum Blacksmith's Challenge ions per round is 5. 5 substituted for your entry."};
    }
    // Calls the checks directly, with no Save, so only the corrections and messages are tested.
    void outOfRangeEntriesAreCorrectedInOrder()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, corrected);
        QFETCH(QStringList, messages);
        Form f;
        f.apply(edits);
        f.form.scanForOutOfRangePrefs();
        QCOMPARE(f.messages, messages);
        // Only the fields listed in corrected are compared; others are not checked.
        for (const QString &entry : corrected) {
            const Control field = named(entry.section(QLatin1Char('='), 0, 0));
            QCOMPARE(f.form.text(field), entry.section(QLatin1Char('='), 1));
        }
    }

    // The corrected values are what Save stores; a Journeyman count never
    // ends above its pool.
    void saveStoresTheCorrectedValues()
    {
        Form f;
        // 21 of 20 resets Journeyman to 5 and 15 through the cross-check, and 99 ions is cut to
        // 25, giving two messages.
        f.apply({"c5FirstNRadio", "c5NumberField=21", "c5FirstNField=20", "c7numberField=99"});
        f.form.save();
        QCOMPARE(f.messages.size(), 2);
        QCOMPARE(Globals::c5number, 5);
        QCOMPARE(Globals::c5includeElements, 15);
        QCOMPARE(Globals::c7number, 25);
        // The corrected first-N value, not the typed 20, reaches the file.
        QCOMPARE(PrefsTestData::fileValue("c5includeElements"), QStringLiteral("15"));
    }

    // ---- Use Defaults ----------------------------------------------------------------

    void useDefaultsShowsTheDefaults_data()
    {
        // Each row names a control and what it must show after Use Defaults.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shows");
        QTest::newRow("c1numberField") << "c1numberField" << "15";
        QTest::newRow("c1FormatPopup") << "c1FormatPopup" << "0";
        QTest::newRow("c1FirstNRadio") << "c1FirstNRadio" << "on";
        QTest::newRow("c1AllRadio") << "c1AllRadio" << "off";
        QTest::newRow("c1FirstNField") << "c1FirstNField" << "54";
        QTest::newRow("c2NumberField") << "c2NumberField" << "15";
        QTest::newRow("c2FormatPopup") << "c2FormatPopup" << "0";
        QTest::newRow("c2easySpellCheckbox") << "c2easySpellCheckbox" << "on";
        QTest::newRow("c2CommonElementsRadio") << "c2CommonElementsRadio" << "on";
        QTest::newRow("c2OldNamesCheckBox") << "c2OldNamesCheckBox" << "off";
        QTest::newRow("c2covalentCheckbox") << "c2covalentCheckbox" << "off";
        QTest::newRow("c2acidCheckBox") << "c2acidCheckBox" << "off";
        QTest::newRow("c2AnyCovalentCheckBox") << "c2AnyCovalentCheckBox" << "off";
        // The acid pop-up keeps the item the test selects, 1, instead of returning to a default or
        // to the stored 2.
        QTest::newRow("acidTypePop untouched") << "acidTypePop" << "1";
        QTest::newRow("c3numberField") << "c3numberField" << "10";
        QTest::newRow("c3EasyDifficulty") << "c3EasyDifficulty" << "on";
        QTest::newRow("c3MediumDifficulty") << "c3MediumDifficulty" << "on";
        QTest::newRow("c3WizardDifficulty") << "c3WizardDifficulty" << "off";
        QTest::newRow("c5NumberField") << "c5NumberField" << "10";
        QTest::newRow("c5FormatPopup") << "c5FormatPopup" << "0";
        QTest::newRow("c5FirstNRadio") << "c5FirstNRadio" << "on";
        QTest::newRow("c5FirstNField") << "c5FirstNField" << "36";
        QTest::newRow("c5smallTableCheckBox") << "c5smallTableCheckBox" << "on";
        QTest::newRow("c5IncludeIonsCheckBox") << "c5IncludeIonsCheckBox" << "off";
        QTest::newRow("c6NumberField") << "c6NumberField" << "10";
        QTest::newRow("c6EasyCheck") << "c6EasyCheck" << "on";
        QTest::newRow("c6MediumCheck") << "c6MediumCheck" << "on";
        QTest::newRow("c6WizardCheck") << "c6WizardCheck" << "on";
        QTest::newRow("c7numberField") << "c7numberField" << "10";
        // The Blacksmith's format and old-names box show the stored 2 and off, not a default.
        QTest::newRow("c7FormatMenu stored") << "c7FormatMenu" << "2";
        QTest::newRow("c7OldNamesCheckbox stored") << "c7OldNamesCheckbox" << "off";
        QTest::newRow("prefShowCorrectCheckbox") << "prefShowCorrectCheckbox" << "on";
        QTest::newRow("prefIncorrectLimitCheckBox") << "prefIncorrectLimitCheckBox" << "on";
        QTest::newRow("prefincorrectField") << "prefincorrectField" << "3";
        QTest::newRow("prefTimeLimitCheckBox") << "prefTimeLimitCheckBox" << "on";
        QTest::newRow("prefTimeField") << "prefTimeField" << "60";
        QTest::newRow("prefcurrentScoreCheckbox") << "prefcurrentScoreCheckbox" << "on";
        QTest::newRow("prefPauseCheckBox") << "prefPauseCheckBox" << "on";
        QTest::newRow("prefNameReminderCheckBox") << "prefNameReminderCheckBox" << "on";
        QTest::newRow("prefBlockInterfaceCheckBox") << "prefBlockInterfaceCheckBox" << "on";
        QTest::newRow("c4SpellAmerican") << "c4SpellAmerican" << "on";
        QTest::newRow("c4SpellBritish") << "c4SpellBritish" << "off";
    }
    void useDefaultsShowsTheDefaults()
    {
        QFETCH(QString, control);
        QFETCH(QString, shows);
        // Stored values apart from every default.
        for (const auto &[key, value] : QList<QPair<QString, QString>>{
                 {"c1Number", "42"}, {"c1format", "2"}, {"c1includeElements", "111"}, {"c2Number", "250"},
                 {"c2format", "1"}, {"c2easySpell", "0"}, {"c2includeElements", "1"}, {"c2OldNames", "1"},
                 {"c2Covalent", "1"}, {"c2Acids", "1"}, {"c2AnyCovalent", "1"}, {"c2AcidNames", "2"},
                 {"c3Number", "7"}, {"c3EasyQuest", "0"}, {"c3WizardQuest", "1"}, {"c5number", "12"},
                 {"c5format", "1"}, {"c5includeElements", "111"}, {"c5smallTable", "0"},
                 {"c5includeIons", "1"}, {"c6Number", "6"}, {"c6EasyEq", "0"}, {"c7number", "20"},
                 {"c7useTraditionalNames", "0"}, {"c7Format", "2"}, {"prefshowCorrectToggle", "0"},
                 {"prefIncorrectLimitToggle", "0"}, {"prefIncorrect", "9"}, {"prefTimeLimitToggle", "0"},
                 {"prefTimeLimit", "120"}, {"prefShowCurrentScore", "0"}, {"prefAnnounceCorrect", "0"},
                 {"prefNameReminder", "0"}, {"prefBlockInterface", "0"}, {"prefSpelling", "2"}})
            setPreference(key, value);
        // Opened with every listed value away from its default.
        Form f;
        // What the acid pop-up shows is left as it is, not put back.
        f.form.setSelectedIndex(Control::acidTypePop, 1);
        // The Blacksmith's format and old-names box go back to what is
        // stored, whatever they show now.
        f.form.setSelectedIndex(Control::c7FormatMenu, 1);
        f.form.setChecked(Control::c7OldNamesCheckbox, true);
        // PushButton3 is the Use Defaults button in these tests.
        f.form.press(Control::PushButton3);
        QCOMPARE(shown(f.form, named(control)), shows);
        // Nothing is stored.
        QCOMPARE(Globals::c1number, 42);
        QCOMPARE(Globals::prefspelling, 2);
        // The ion list was never set in this test, so it still holds the default set after the
        // press.
        QCOMPARE(Globals::c7PosIons, blacksmith::defaultPosIons());
    }

    void useDefaultsThenSaveStoresTheDefaults()
    {
        // The ion lists are set too, to "zinc" and empty, so the default ion sets can only come
        // back through Use Defaults followed by Save.
        for (const auto &[key, value] : QList<QPair<QString, QString>>{
                 {"c1Number", "42"}, {"c1includeElements", "111"}, {"c2Number", "250"}, {"c3Number", "7"},
                 {"c5number", "12"}, {"c5includeElements", "60"}, {"c6Number", "6"}, {"c7number", "20"},
                 {"prefIncorrect", "9"}, {"prefTimeLimit", "120"}, {"c7PosIons", "zinc"}, {"c7NegIons", ""}})
            setPreference(key, value);
        Form f;
        f.form.press(Control::PushButton3);
        f.form.save();
        // Default values need no correction, so Save reports nothing.
        QCOMPARE(f.messages, QStringList());
        // Expected defaults in the same order as the keys read below.
        const QStringList expected{"15", "54", "15", "10", "10", "36", "10", "10", "3", "60"};
        QStringList stored;
        for (const char *key : {"c1Number", "c1includeElements", "c2Number", "c3Number", "c5number",
                                   "c5includeElements", "c6Number", "c7number", "prefIncorrect",
                                   "prefTimeLimit"})
            stored << PrefsTestData::fileValue(QString::fromLatin1(key));
        QCOMPARE(stored, expected);
        QCOMPARE(Globals::c7PosIons, blacksmith::defaultPosIons());
        QCOMPARE(Globals::c7NegIons, blacksmith::defaultNegIons());
    }

    // ---- Spelling ------------------------------------------------------------------------

    void spellingAlertAndRespelling()
    {
        const QString alert = QStringLiteral(
            "You must quit and restart Orvantor's Challenge to use a different spelling system.\n\n"
            "Until you restart the original spellings will be used.");
        // Set directly before opening, so the form starts with British spelling.
        Globals::prefspelling = 2;
        Form f;
        // Opening with British spelling stored: no alert, the names British,
        // the stored American defaults ticked all the same.
        QCOMPARE(f.messages, QStringList());
        QCOMPARE(f.form.ionList().rows().at(0).name, QStringLiteral("aluminium"));
        // The same count of 54 ticked rows before and after respelling shows the ticks survive the
        // change of names.
        QCOMPARE(f.form.ionList().checkedCount(), 54);

        // The first change of spelling alerts once and respells the ion names at once.
        f.form.setChecked(Control::c4SpellAmerican, true);
        QCOMPARE(f.messages, QStringList{alert});
        QCOMPARE(f.form.ionList().rows().at(0).name, QStringLiteral("aluminum"));
        QVERIFY(!f.form.isChecked(Control::c4SpellBritish));
        // Switching back adds no second alert, though the names change back.
        f.form.setChecked(Control::c4SpellBritish, true);
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.form.ionList().rows().at(0).name, QStringLiteral("aluminium"));
        QCOMPARE(f.form.ionList().checkedCount(), 54);

        // Use Defaults from British: the alert again, the names American.
        f.form.press(Control::PushButton3);
        QCOMPARE(f.messages.size(), 2);
        QCOMPARE(f.form.ionList().rows().at(0).name, QStringLiteral("aluminum"));
        // And the user's next change of spelling alerts once more.
        f.form.setChecked(Control::c4SpellBritish, true);
        QCOMPARE(f.messages.size(), 3);
        // Use Defaults from American shows no alert.
        f.form.setChecked(Control::c4SpellAmerican, true);
        f.form.press(Control::PushButton3);
        QCOMPARE(f.messages.size(), 3);

        // Saving with British chosen stores the British names.
        f.form.setChecked(Control::c4SpellBritish, true);
        f.form.save();
        // Saving with British chosen stores the ion names in their British spelling.
        QVERIFY(Globals::c7PosIons.startsWith(QStringLiteral("aluminium\tammonium\tcalcium\tcaesium\t")));
        QCOMPARE(Globals::prefspelling, 2);
    }

    // ---- The ion list on Save ----------------------------------------------------------------

    void ionSelectionOnSave_data()
    {
        // Rows press at most one quick-selection button or tick rows by hand, and say whether Save
        // must refuse the selection.
        QTest::addColumn<int>("button"); // 0 none, 4 to 6 the quick selections
        QTest::addColumn<int>("ticks");  // rows ticked by hand after it, from the top
        QTest::addColumn<bool>("refused");
        // 5 ticked rows pass, 4 are refused.
        QTest::newRow("exactly 5") << 0 << 5 << false;
        QTest::newRow("4") << 0 << 4 << true;
        QTest::newRow("all") << 4 << 0 << false;
        QTest::newRow("only polyatomic") << 5 << 0 << false;
    }
    void ionSelectionOnSave()
    {
        QFETCH(int, button);
        QFETCH(int, ticks);
        QFETCH(bool, refused);
        Form f;
        if (button)
            f.form.press(Control(int(Control::PushButton4) + button - 4));
        else
            for (int r = 0; r < f.form.ionList().size(); ++r)
                f.form.setIonChecked(r, r < ticks);
        // Counted before Save, which in the refused case replaces the selection.
        const int ticked = f.form.ionList().checkedCount();
        f.form.save();
        if (refused) {
            QCOMPARE(f.messages,
                     QStringList{"At least 5 ions must be selected in Blacksmith's Challenge; default ion set "
                                 "will be used instead of your selection. (Reenter preferences to change the "
                                 "selection.)"});
            // A refused selection stores the default ion sets instead.
            QCOMPARE(Globals::c7PosIons, blacksmith::defaultPosIons());
            QCOMPARE(Globals::c7NegIons, blacksmith::defaultNegIons());
        } else {
            QCOMPARE(f.messages, QStringList());
            // SkipEmptyParts keeps an empty list from counting as one ion; the stored positive and
            // negative names together must equal the ticked rows.
            const int stored = int(Globals::c7PosIons.split('\t', Qt::SkipEmptyParts).size()
                                   + Globals::c7NegIons.split('\t', Qt::SkipEmptyParts).size());
            QCOMPARE(stored, ticked);
        }
        // In every case the file holds the same positive ions as memory.
        QCOMPARE(PrefsTestData::fileValue("c7PosIons"), Globals::c7PosIons);
    }

    // ---- Rules between controls ---------------------------------------------------------

    void difficultyGroups_data()
    {
        QTest::addColumn<QString>("group");
        // Three digits in Easy, Medium, Wizard order, read into the three stored flags.
        QTest::addColumn<QString>("stored"); // Easy, Medium, Wizard as 0/1
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("inPlay");
        // The in-play label sums the bank sizes of the ticked boxes: 50 + 42 = 92 and 50 + 42 + 33
        // = 125 questions; 79 + 54 + 33 = 166 and 79 + 33 = 112 equations.
        QTest::newRow("Orvantor defaults") << "c3" << "110" << QStringList{} << "110" << "92 questions in play";
        QTest::newRow("Orvantor all") << "c3" << "111" << QStringList{} << "111" << "125 questions in play";
        QTest::newRow("Orvantor Easy alone") << "c3" << "100" << QStringList{} << "100" << "50 questions in play";
        QTest::newRow("Orvantor stored Medium alone") << "c3" << "010" << QStringList{} << "010"
                                                     << "42 questions in play";
        // Turning off the last ticked box ticks Easy, so at least one box stays on.
        QTest::newRow("Orvantor Wizard off brings Easy")
            << "c3" << "001" << QStringList{"!c3WizardDifficulty"} << "100" << "50 questions in play";
        QTest::newRow("Orvantor Easy off, Medium on")
            << "c3" << "110" << QStringList{"!c3EasyDifficulty"} << "010" << "42 questions in play";
        // With Easy the only ticked box, unticking it leaves it on.
        QTest::newRow("Orvantor Easy off alone stays on")
            << "c3" << "100" << QStringList{"!c3EasyDifficulty"} << "100" << "50 questions in play";
        QTest::newRow("Apothecary all") << "c6" << "111" << QStringList{} << "111" << "166 equations in play";
        QTest::newRow("Apothecary Easy alone") << "c6" << "111"
                                               << QStringList{"!c6MediumCheck", "!c6WizardCheck"} << "100"
                                               << "79 equations in play";
        QTest::newRow("Apothecary last off brings Easy")
            << "c6" << "010" << QStringList{"!c6MediumCheck"} << "100" << "79 equations in play";
        QTest::newRow("Apothecary Wizard on") << "c6" << "100" << QStringList{"c6WizardCheck"} << "101"
                                              << "112 equations in play";
    }
    void difficultyGroups()
    {
        QFETCH(QString, group);
        QFETCH(QString, stored);
        QFETCH(QStringList, edits);
        QFETCH(QString, boxes);
        QFETCH(QString, inPlay);
        const bool orvantor = group == QLatin1String("c3");
        // Pointers let one loop set the stored flags of whichever group the row names.
        bool *members[3] = {orvantor ? &Globals::c3easyQuest : &Globals::c6EasyEq,
                            orvantor ? &Globals::c3mediumQuest : &Globals::c6MediumEq,
                            orvantor ? &Globals::c3wizardQuest : &Globals::c6WizardEq};
        for (int i = 0; i < 3; ++i)
            *members[i] = stored.at(i) == QLatin1Char('1');
        Form f;
        f.apply(edits);
        // Group 0 is the c3 boxes, group 1 the c6 boxes; g.boxes is read in the same Easy, Medium,
        // Wizard order as the data strings.
        const prefs::DifficultyGroup &g = prefs::difficultyGroups()[orvantor ? 0 : 1];
        QString on;
        for (Control box : g.boxes)
            on += f.form.isChecked(box) ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(on, boxes);
        QCOMPARE(f.form.text(g.inPlay), inPlay);
    }

    void difficultyCaptionsShowTheBankSizes()
    {
        Form f;
        // The captions carry each bank's size, the same numbers the in-play sums above are built
        // from.
        QCOMPARE(f.form.text(Control::c3EasyDifficulty), QStringLiteral("Easy (50 questions available)"));
        QCOMPARE(f.form.text(Control::c3MediumDifficulty), QStringLiteral("Medium (42 questions available)"));
        QCOMPARE(f.form.text(Control::c3WizardDifficulty), QStringLiteral("Wizard (33 questions available)"));
        QCOMPARE(f.form.text(Control::c6EasyCheck), QStringLiteral("Easy (79 equations available)"));
        QCOMPARE(f.form.text(Control::c6MediumCheck), QStringLiteral("Medium (54 equations available)"));
        QCOMPARE(f.form.text(Control::c6WizardCheck), QStringLiteral("Wizard (33 equations available)"));
    }

    void dependentControls_data()
    {
        // enabled and grey are checked apart: a disabled field is not grey, while a disabled label
        // is.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("grey");
        QTest::newRow("time limit on") << QStringList{} << "prefTimeField" << true << false;
        QTest::newRow("time limit off: field") << QStringList{"!prefTimeLimitCheckBox"} << "prefTimeField"
                                               << false << false;
        QTest::newRow("time limit off: label") << QStringList{"!prefTimeLimitCheckBox"}
                                               << "timeLimitFieldLabel" << false << true;
        // Turning the box back on enables the label again and clears its grey.
        QTest::newRow("time limit back on: label")
            << QStringList{"!prefTimeLimitCheckBox", "prefTimeLimitCheckBox"} << "timeLimitFieldLabel" << true
            << false;
        QTest::newRow("guess limit off: label") << QStringList{"!prefIncorrectLimitCheckBox"}
                                                << "incorrectFieldLabel" << false << true;
        QTest::newRow("guess limit off: field") << QStringList{"!prefIncorrectLimitCheckBox"}
                                                << "prefincorrectField" << false << false;
        // The any radio disables the first-N field; choosing first-N again enables it.
        QTest::newRow("Scribe any elements") << QStringList{"c1AllRadio"} << "c1FirstNField" << false << false;
        QTest::newRow("Scribe include first") << QStringList{"c1AllRadio", "c1FirstNRadio"} << "c1FirstNField"
                                              << true << false;
        QTest::newRow("Journeyman any elements") << QStringList{"c5AnyRadio"} << "c5FirstNField" << false
                                                 << false;
        // The acid naming pop-up follows the acid box, off by default.
        QTest::newRow("acids off") << QStringList{} << "acidTypePop" << false << false;
        QTest::newRow("acids on") << QStringList{"c2acidCheckBox"} << "acidTypePop" << true << false;
    }
    void dependentControls()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, control);
        QFETCH(bool, enabled);
        QFETCH(bool, grey);
        Form f;
        f.apply(edits);
        QCOMPARE(f.form.isEnabled(named(control)), enabled);
        QCOMPARE(f.form.state(named(control)).grey, grey);
    }

    // Each pair of radios is exclusive on its own.
    void radioPairsAreIndependent()
    {
        Form f;
        // One radio from each of four pairs; each turns off only its own partner.
        f.apply({"c1AllRadio", "c5FirstNRadio", "c4SpellBritish", "c2anyElementsRadio"});
        QVERIFY(!f.form.isChecked(Control::c1FirstNRadio));
        QVERIFY(f.form.isChecked(Control::c5FirstNRadio));
        QVERIFY(!f.form.isChecked(Control::c5AnyRadio));
        QVERIFY(!f.form.isChecked(Control::c4SpellAmerican));
        QVERIFY(f.form.isChecked(Control::c4SpellBritish));
        QVERIFY(!f.form.isChecked(Control::c2CommonElementsRadio));
        // The field keeps its text while disabled.
        QCOMPARE(f.form.text(Control::c1FirstNField), QStringLiteral("54"));
    }

    void acidNamingKeepsItsItemWhileDisabled()
    {
        // Stored with acids on and the third naming item, so the pop-up opens enabled.
        Globals::c2Acids = true;
        Globals::c2AcidNames = 2;
        Form f;
        QVERIFY(f.form.isEnabled(Control::acidTypePop));
        f.form.setChecked(Control::c2acidCheckBox, false);
        QVERIFY(!f.form.isEnabled(Control::acidTypePop));
        // Unticking the acid box disables the pop-up but keeps its selected item, 2.
        QCOMPARE(f.form.selectedIndex(Control::acidTypePop), 2);
    }

    void lockButtonsFollowTheStoredLock_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("lockEnabled");
        // Rows named "no lock" hold the same marker in either case; any other stored text,
        // readable or not, counts as a lock.
        QTest::newRow("no lock") << "!!!!unsetGuard" << true;
        QTest::newRow("no lock, other case") << "!!!!UNSETGUARD" << true;
        QTest::newRow("a lock") << "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA" << false;
        QTest::newRow("a damaged lock") << "x" << false;
    }
    void lockButtonsFollowTheStoredLock()
    {
        QFETCH(QString, stored);
        QFETCH(bool, lockEnabled);
        // Set before opening, since the buttons follow the value read when the form opens.
        Globals::prefPrefPass = stored;
        Form f;
        QCOMPARE(f.form.isEnabled(Control::LockButton), lockEnabled);
        QCOMPARE(f.form.isEnabled(Control::UnlockButton), !lockEnabled);
        // The lock dialogs switch them while the window is open.
        f.form.showLockState(lockEnabled);
        QCOMPARE(f.form.isEnabled(Control::LockButton), !lockEnabled);
        QCOMPARE(f.form.isEnabled(Control::UnlockButton), lockEnabled);
        // Save writes the lock as it stands and never changes it.
        f.form.save();
        // Save leaves the stored lock text unchanged even after the buttons were switched.
        QCOMPARE(Globals::prefPrefPass, stored);
    }
};

// Runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestPreferencesForm)
#include "tst_preferencesform.moc"
