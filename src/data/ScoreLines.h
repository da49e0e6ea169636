#pragma once

#include "data/Positions.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>

// The lines of the score file as the program keeps them in memory: the
// file's own Mac Roman bytes (one byte a character) with the line ends
// still in them, and where each line starts. A score file of 100,000
// records takes about 5 MB this way instead of a string object per line.
// A line is decoded to text when it is asked for; a reader that needs only
// a field of every line reads it from bytesAt() (see ScoreRecord::field for
// bytes and separatorBytes).
//
// Every line but the last ends with a line end in the bytes (CR, LF or
// CR LF, as the file had it; CR for an added line); the last one may have
// none, as the last line of a file may. A line's text never holds the line
// end that closes it.
class ScoreLines
{
public:
    // No lines at all.
    ScoreLines() = default;
    // These lines, in this order; each is kept as Mac Roman holds it (a
    // character it cannot hold becomes "?").
    ScoreLines(std::initializer_list<QString> lines);
    explicit ScoreLines(const QStringList &lines);

    // What the first line of a score file becomes.
    enum class FirstLine {
        EmptyPlace, // element 0, empty, stands for it: records from element 1
        Dropped,    // left out: records from element 0
    };
    // The lines of a file's bytes, cut at every CR, LF or CR LF (a line end
    // at the very end closes the last line and starts no further one). The
    // bytes are kept as they are, without a copy.
    static ScoreLines fromFile(QByteArray bytes, FirstLine first);

    qsizetype size() const { return starts_.isEmpty() ? 0 : starts_.size() - 1; }
    bool isEmpty() const { return size() == 0; }

    // Line i (0 <= i < size()) decoded.
    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    QString first() const { return at(0); }
    QString last() const { return at(size() - 1); }
    // Line i decoded into `text`, whose storage is used again when it is
    // not shared: for a reader that goes through many lines.
    void decodeLine(qsizetype i, QString &text) const;
    // Line i's Mac Roman bytes, without its line end.
    QByteArrayView bytesAt(qsizetype i) const;
    // Bytes of a line (a field of bytesAt, say) decoded into `text`, whose
    // storage is used again when it is not shared.
    static void decode(QByteArrayView bytes, QString &text);

    // A text looked for in lines' bytes (a field of bytesAt, say) with
    // letter case ignored: found exactly where QString::contains with
    // Qt::CaseInsensitive finds it in the decoded bytes, without decoding
    // them. The filters of the scores window and the recent high scores run
    // it over every record at every keystroke.
    class CaseBlindText
    {
    public:
        explicit CaseBlindText(QStringView text);
        bool isEmpty() const { return folded_.isEmpty(); }
        bool isIn(QByteArrayView bytes) const;

    private:
        // The text's characters folded as QString compares them without
        // regard to case; a character no byte decodes to stays as it is and
        // is found nowhere.
        QList<char16_t> folded_;
        // The bytes whose character folds to the text's first one: the
        // bytes that can begin a match; the first two of them, and how many.
        std::array<bool, 256> starts_{};
        char firstBytes_[2] = {0, 0};
        int firstByteCount_ = 0;
    };

    // Texts in lines' bytes (fields of bytesAt, say) compared as
    // QStringView::compare compares the texts they decode to, with letter
    // case ignored or as written: below 0, 0 or above 0 as it gives.
    static int compare(QByteArrayView a, QByteArrayView b, Qt::CaseSensitivity cs);
    // The start of a text in lines' bytes as a key in the order of those
    // comparisons, letter case ignored first, then as written, for sorting
    // many texts: a text whose key is smaller comes first. Texts of at most
    // StartLength characters have equal keys only when they are the same;
    // longer ones with equal keys only compare() tells apart (and a shorter
    // text with the same key comes first).
    static constexpr qsizetype StartLength = 15;
    struct TextStart
    {
        // The first StartLength characters folded, eight to a number.
        std::array<quint64, 2> folded;
        // For a text no longer than StartLength, which of the characters
        // that fold alike each one is, in their order as written; for a
        // longer one, only the top bit, set.
        quint32 written;

        bool isWhole() const { return (written >> 31) == 0; }
        friend auto operator<=>(const TextStart &, const TextStart &) = default;
    };
    static TextStart textStart(QByteArrayView text);

    // Tells these lines from other lines: it changes whenever the lines
    // change (and lines made anew get a new one); copies share it. A reader
    // that keeps what it worked out from some lines can tell by it whether
    // they are still the same.
    quint64 generation() const { return generation_; }

    // Which version of a file the lines hold, as the file system tells it
    // (device, inode, size, and the modification and change times to the
    // nanosecond), and whether the lines are known to hold it even if the
    // file were changed again within the same clock tick: the score file's
    // reader compares it with the file to skip reading what it already has.
    struct FileVersion
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        // The version was taken so soon after the file's last change that a
        // further change in the same tick would leave it the same: then
        // only the file's bytes can tell.
        bool racy = true;

        bool sameFile(const FileVersion &other) const
        {
            return device == other.device && inode == other.inode && size == other.size
                   && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
        }
    };
    // The version these lines were read from; none once they were changed
    // in memory (by append, appendBytes or clear) or made otherwise.
    const std::optional<FileVersion> &source() const { return source_; }
    void setSource(const FileVersion &version) { source_ = version; }
    // True when the lines are the bytes given, byte for byte, as fromFile
    // with FirstLine::EmptyPlace made them.
    bool holdsFileBytes(QByteArrayView bytes) const { return bytes_ == bytes; }

    // Adds a line at the end, as Mac Roman holds it.
    void append(QStringView line);
    // Adds a line given as its Mac Roman bytes (without a line end).
    void appendBytes(QByteArrayView line);
    // No lines any more.
    void clear();

    // Every line decoded, in order.
    QStringList toStringList() const;

    // The same lines (byte for byte, hence the same texts) in the same order.
    bool operator==(const ScoreLines &other) const;
    bool operator!=(const ScoreLines &other) const { return !(*this == other); }

    // The separator of a record's fields as the lines' bytes hold it, for
    // ScoreRecord::field on bytes. Empty when the separator is empty or has
    // a character Mac Roman cannot hold: then no line holds it, and a line
    // is one field, as ScoreRecord::field reads a line with an empty
    // separator.
    static QByteArray separatorBytes(QStringView separator);

    // Walks the lines in order, each decoded as it is reached.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QString;

        const_iterator() = default;
        const_iterator(const ScoreLines *lines, qsizetype i) : lines_(lines), i_(i) {}
        QString operator*() const { return lines_->at(i_); }
        const_iterator &operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator &other) const { return i_ == other.i_; }
        bool operator!=(const const_iterator &other) const { return i_ != other.i_; }

    private:
        const ScoreLines *lines_ = nullptr;
        qsizetype i_ = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

private:
    // The bytes of line i with the line end that closes it (if any).
    QByteArrayView withLineEnd(qsizetype i) const;

    QByteArray bytes_;
    // Where each line starts in bytes_, then where the last one ends: one
    // more than there are lines (none when there are no lines). A line runs
    // up to the next one's start, its line end included.
    Positions<quint32> starts_;
    std::optional<FileVersion> source_;
    quint64 generation_ = 0;
};
