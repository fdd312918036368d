#pragma once
// The written statements evaluated as the target language evaluates them, so
// that a test can hold what they do against what they should do.
#include "generate/resize_geometry.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <charconv>
#include <climits>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace dw::test {

inline std::int64_t Number(QStringView text) {
    const QByteArray bytes = text.toLatin1();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    EXPECT_TRUE(error == std::errc() && end == bytes.constData() + bytes.size()) << bytes.constData();
    return value;
}

inline std::int64_t Wrap(std::int64_t a, std::int64_t b, bool subtract) {
    const std::uint64_t ua = static_cast<std::uint64_t>(a);
    const std::uint64_t ub = static_cast<std::uint64_t>(b);
    return static_cast<std::int64_t>(subtract ? ua - ub : ua + ub);
}

// What a size function of the target language gives for its argument at run
// time ("WindowWidth", "Window_0"), or nothing for a call it cannot make.
using SizeOf = std::function<std::optional<std::int64_t>(const QString& function, const QString& of)>;

// One argument: #PB_Ignore (the value stays as designed), or an expression of
// integers, + - * / (truncating toward zero), unary minus, parentheses and the
// calls WindowWidth, WindowHeight, GadgetWidth and GadgetHeight, evaluated
// left to right in 64 bits as the target language does, kept to the low 32.
class ArgumentReader {
public:
    ArgumentReader(const QString& text, const SizeOf& sizeOf) : text_(text), sizeOf_(sizeOf) {}

    std::optional<std::int64_t> read() {
        const std::optional<std::int64_t> value = sum();
        return at_ == text_.size() ? value : std::nullopt;
    }

private:
    bool take(QChar c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    std::optional<std::int64_t> sum() {
        std::optional<std::int64_t> value = product();
        while (value) {
            if (take(u'+')) {
                const auto right = product();
                value = right ? std::optional(Wrap(*value, *right, false)) : std::nullopt;
            } else if (take(u'-')) {
                const auto right = product();
                value = right ? std::optional(Wrap(*value, *right, true)) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<std::int64_t> product() {
        std::optional<std::int64_t> value = factor();
        while (value) {
            if (take(u'*')) {
                const auto right = factor();
                value = right ? std::optional(static_cast<std::int64_t>(static_cast<std::uint64_t>(*value) *
                                                                       static_cast<std::uint64_t>(*right)))
                              : std::nullopt;
            } else if (take(u'/')) {
                const auto right = factor();
                if (!right || *right == 0 || (*right == -1 && *value == INT64_MIN))
                    return std::nullopt;
                value = *value / *right;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<std::int64_t> factor() {
        if (take(u'-')) {
            const auto value = factor();
            return value ? std::optional(Wrap(0, *value, true)) : std::nullopt;
        }
        if (take(u'(')) {
            const auto value = sum();
            return value && take(u')') ? value : std::nullopt;
        }
        const qsizetype start = at_;
        while (at_ < text_.size() && text_[at_].isDigit())
            ++at_;
        if (at_ > start)
            return Number(QStringView(text_).mid(start, at_ - start));
        static const QRegularExpression call(
            QStringLiteral("(WindowWidth|WindowHeight|GadgetWidth|GadgetHeight)\\(([^()]*)\\)"));
        const QRegularExpressionMatch m = call.match(text_, at_, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return std::nullopt;
        at_ = m.capturedEnd();
        return sizeOf_(m.captured(1), m.captured(2));
    }

    const QString& text_;
    const SizeOf& sizeOf_;
    qsizetype at_ = 0;
};

inline std::optional<std::int32_t> Argument(const QString& text, std::int32_t designed, const SizeOf& sizeOf) {
    if (text == QStringLiteral("#PB_Ignore"))
        return designed;
    const std::optional<std::int64_t> value = ArgumentReader(text, sizeOf).read();
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*value)));
}

// ResizeGadget(name,E,E,E,E): the four arguments are the text after the name's
// comma; the name may hold commas itself, the arguments do not.
inline std::optional<GadgetRect> Evaluate(const QString& line, const GadgetRect& designed, const SizeOf& sizeOf) {
    if (!line.startsWith(QStringLiteral("ResizeGadget(")) || !line.endsWith(u')'))
        return std::nullopt;
    const QStringList parts = line.chopped(1).split(u',');
    if (parts.size() < 5)
        return std::nullopt;
    const std::int32_t designedValues[4] = {designed.x, designed.y, designed.width, designed.height};
    std::int32_t values[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = Argument(parts[parts.size() - 4 + i], designedValues[i], sizeOf);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return GadgetRect{values[0], values[1], values[2], values[3]};
}

// The size functions as a window's size handler meets them, running the
// statements in form order: the window's own, and GadgetWidth/GadgetHeight of
// a gadget as the statements before have just placed it (now, by name).
inline SizeOf InFormOrder(const SizeOf& window, const QHash<QString, GadgetRect>& now) {
    return [&window, &now](const QString& function, const QString& of) -> std::optional<std::int64_t> {
        if (function.startsWith(u"Window"))
            return window(function, of);
        const auto placed = now.constFind(of);
        if (placed == now.constEnd())
            return std::nullopt;
        return function == u"GadgetWidth" ? placed->width : placed->height;
    };
}

// The window's own size functions for a window variable.
inline SizeOf WindowOf(const QString& windowVar, std::int64_t width, std::int64_t height) {
    return [=](const QString& function, const QString& of) -> std::optional<std::int64_t> {
        if (of != windowVar)
            return std::nullopt;
        if (function == u"WindowWidth")
            return width;
        if (function == u"WindowHeight")
            return height;
        return std::nullopt;
    };
}

} // namespace dw::test
