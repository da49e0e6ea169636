#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// One score record: a line of the score file (without its line end) made of
// six fields joined by the separator Globals::specialChar:
//
//   index ◊ name ◊ challenge ◊ date and time ◊ right/questions ◊ elapsed ms
//
// for example 58◊Ann◊1◊3/4/08 9:15 AM◊8/10◊95000. Lines are kept as they
// were read (Globals::scoreFile); parse() gives a record's values, format()
// writes a new record's line. A line that is no well-formed record parses
// all the same: a missing field is empty, a number that is not there is 0.
struct ScoreRecord
{
    // Field 1: the running index, read as a 64-bit whole number.
    qint64 index = 0;
    // Field 2: the player's name ("Anonymous" when none was typed).
    QString name;
    // Field 3: the challengeNumber (1, 2, 3, 5, 6, 7), read as a whole
    // number; 0 when the field holds none.
    int challenge = 0;
    // Field 4: the short date, a blank and the short time, in the formats of
    // the user's settings when the record was written. Kept whole: a short
    // date or time of some settings holds blanks itself ("12 Dec 2026",
    // "5:00 PM"), so no reader can split the two.
    QString dateTime;
    // Field 5: right answers "/" questions.
    double score = 0;
    double questions = 0;
    // Field 6: the quiz's elapsed time in milliseconds.
    double elapsedMs = 0;

    // ---- Reading a line ----------------------------------------------------

    static ScoreRecord parse(QStringView line, QStringView separator);
    // The same from a line's six fields, cut out already.
    static ScoreRecord fromFields(const std::array<QStringView, 6> &fields);

    // Field n (from 1) of a line, cut at the separator; empty when the line
    // has fewer fields.
    static QStringView field(QStringView line, QStringView separator, int n);
    // The same on a line's Mac Roman bytes (ScoreLines::bytesAt), with the
    // separator's bytes (ScoreLines::separatorBytes): the bytes of the field
    // that the decoded line would give.
    static QByteArrayView field(QByteArrayView line, QByteArrayView separator, int n);
    // Fields 1 to 6 of a line, as field() gives each, in one pass.
    static std::array<QStringView, 6> fields(QStringView line, QStringView separator);
    static std::array<QByteArrayView, 6> fields(QByteArrayView line, QByteArrayView separator);

    // The decimal number at the start of a text (blanks before it skipped; a
    // sign, a fraction and an exponent taken), 0 when it begins with none:
    // how every reader takes the fields' numbers.
    static double leadingNumber(QStringView text);

    // The whole number at the start of a text (blanks before it skipped), 0
    // when it begins with none; beyond the 64-bit range it gives the nearer
    // end of that range. How an index is read.
    static qint64 leadingIndex(QStringView text);
    // The same on Mac Roman bytes, where blanks, signs and digits are ASCII.
    static qint64 leadingIndex(QByteArrayView text);
    // The whole number at the start of a text, of any length (blanks before
    // it skipped, a sign taken, leading zeros dropped): where its digits
    // stand in the text (none for 0 or no number) and whether it is
    // negative (never 0). Indexes are compared and shown by it where they
    // may run beyond 64 bits (a hand-edited file).
    struct WholeNumber
    {
        bool negative = false;
        qsizetype start = 0;
        qsizetype length = 0;
    };
    static WholeNumber wholeNumber(QStringView text);
    static WholeNumber wholeNumber(QByteArrayView text);

    // Right answers divided by questions, from a line's field 5 ("8/10"
    // gives 0.8); NaN or infinite when the line has no usable total.
    static double scoreFraction(QStringView line, QStringView separator);
    // The same from field 5 alone ("8/10").
    static double scoreFieldFraction(QStringView scoreField);

    // ---- Writing a line ----------------------------------------------------

    // The line of the record's six fields, without a line end. Numbers are
    // written as plainNumber does; the name and dateTime as they stand.
    QString format(QStringView separator) const;

    // Field 4 of a record written at that moment: the short date, a blank
    // and the short time, in the user's settings.
    static QString dateTimeText(const QDateTime &when);

    // ---- Texts of the values, as the lists show them --------------------------

    // The index with at least six digits: 12 gives "000012".
    QString indexText() const;
    // The same text from the index field itself, whose number may be longer
    // than 64 bits (a hand-edited file): such a one shows all its digits,
    // leading zeros aside.
    static QString indexText(QStringView field);
    // "8/10".
    QString scoreText() const;
    // score / questions (NaN or infinite without a usable total).
    double fraction() const;
    // The fraction in whole percent: 8/10 gives 80, 2/3 67; none without a
    // usable total.
    std::optional<qint64> wholePercent() const;
    // The same as text: "80%", "67%"; empty without a usable total.
    QString percentText() const;
    // The elapsed time in seconds with its unit: 45000 gives "45 sec", 45500
    // "45.5 sec".
    QString secondsText() const;

    // A number as plain text: whole values without a decimal point (95000,
    // not 95000.0 or 9.5e4), others with the digits they need (45.5).
    static QString plainNumber(double value);

    // ---- A field in a list's cell --------------------------------------------

    // The most characters of a field that a cell shows. A hand-edited file
    // may hold a name of a megabyte; a cell that had to lay out and shorten
    // all of it at every paint would hold the window up for seconds.
    static constexpr qsizetype ShownLength = 1000;
    // The field as a cell shows it: whole up to ShownLength characters,
    // else its first ShownLength characters and "…". Only the cell is cut:
    // the record, the filters, deletion and export take the whole field.
    static QString shown(QStringView field);
};
