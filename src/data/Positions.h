#pragma once

#include <QList>
#include <QtGlobal>

#include <limits>
#include <utility>

// Positions in a byte array, such as where its lines start, kept as `Narrow`
// numbers while every one fits (32 bits for the score lines: half the
// memory of full-size positions, 400 KB less for a file of 100,000 records)
// and all at full size from the first one that does not. Positions are
// added at the end, and the last one can be moved.
template <typename Narrow>
class Positions
{
public:
    qsizetype size() const { return wide_.isEmpty() ? narrow_.size() : wide_.size(); }
    bool isEmpty() const { return size() == 0; }

    qsizetype at(qsizetype i) const { return wide_.isEmpty() ? qsizetype(narrow_.at(i)) : wide_.at(i); }
    qsizetype operator[](qsizetype i) const { return at(i); }
    qsizetype last() const { return at(size() - 1); }

    void reserve(qsizetype count)
    {
        if (wide_.isEmpty())
            narrow_.reserve(count);
        else
            wide_.reserve(count);
    }

    void append(qsizetype position)
    {
        if (wide_.isEmpty() && fits(position)) {
            narrow_.append(Narrow(position));
            return;
        }
        widen();
        wide_.append(position);
    }

    // The last position moved; there is one.
    void setLast(qsizetype position)
    {
        Q_ASSERT(!isEmpty());
        if (wide_.isEmpty() && fits(position)) {
            narrow_.last() = Narrow(position);
            return;
        }
        widen();
        wide_.last() = position;
    }

    void clear()
    {
        narrow_ = QList<Narrow>();
        wide_ = QList<qsizetype>();
    }

private:
    static bool fits(qsizetype position)
    {
        return position >= 0 && quint64(position) <= quint64(std::numeric_limits<Narrow>::max());
    }

    // Every position at full size from now on (wide_ is never empty again
    // until clear(): the caller adds or moves one next).
    void widen()
    {
        if (!wide_.isEmpty())
            return;
        wide_.reserve(narrow_.size() + 1);
        for (Narrow position : std::as_const(narrow_))
            wide_.append(qsizetype(position));
        narrow_ = QList<Narrow>();
    }

    QList<Narrow> narrow_;
    QList<qsizetype> wide_; // in use instead of narrow_ once not empty
};
