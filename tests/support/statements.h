#pragma once
// The written statements evaluated as the target language evaluates them, so
// that a test can hold what they do against what they should do.
#include "generate/resize_geometry.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <charconv>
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

// One argument: #PB_Ignore (the value stays as designed) or
// F(of)-N+M / F(of)-N-M with F one of WindowWidth, WindowHeight, GadgetWidth
// and GadgetHeight, in 64 bits, kept to the low 32.
inline std::optional<std::int32_t> Argument(const QString& text, std::int32_t designed, const SizeOf& sizeOf) {
    if (text == QStringLiteral("#PB_Ignore"))
        return designed;
    static const QRegularExpression expression(
        QStringLiteral("^(WindowWidth|WindowHeight|GadgetWidth|GadgetHeight)\\((.*)\\)-(-?[0-9]+)([+-])(-?[0-9]+)$"));
    const QRegularExpressionMatch m = expression.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<std::int64_t> size = sizeOf(m.captured(1), m.captured(2));
    if (!size)
        return std::nullopt;
    const std::int64_t window = *size;
    const std::int64_t value =
        Wrap(Wrap(window, Number(m.capturedView(3)), true), Number(m.capturedView(5)), m.captured(4) == u"-");
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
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
