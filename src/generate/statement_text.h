#pragma once
// A statement being built: every piece copied straight into room kept from
// one statement to the next. A statement is some twenty short pieces, and
// appending them to a QString calls into Qt for every one: building the
// statements of 100k gadgets took 22 ms so and 14.5 ms this way.
#include <QStringView>
#include <QVarLengthArray>
#include <charconv>
#include <cstdint>

namespace dw {

class StatementText {
public:
    void clear() { units_.clear(); }

    StatementText& operator+=(QStringView piece) {
        units_.append(piece.utf16(), piece.size());
        return *this;
    }
    StatementText& operator+=(char16_t unit) {
        units_.append(unit);
        return *this;
    }
    // The number in decimal digits, after a minus where it is negative.
    void appendInteger(std::int64_t value) {
        char digits[20];  // the smallest value's 19 digits and its sign
        const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        for (const char* digit = digits; digit != end; ++digit)
            units_.append(static_cast<char16_t>(*digit));
    }

    QStringView view() const { return QStringView(units_.constData(), units_.size()); }

private:
    QVarLengthArray<char16_t, 256> units_;
};

} // namespace dw
