#include "import/form_line.h"

#include "import/call_arguments.h"

#include "model/gadget_keywords.h"
#include "text/text_ops.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace dw {

namespace {

bool IsComment(QByteArrayView line) {
    const QByteArrayView rest = TrimBlanksAndTabs(line);
    return !rest.isEmpty() && rest.front() == ';';
}

// Looked up rather than worked out: the reader asks it of most bytes of a name.
constexpr auto kWordBytes = [] {
    std::array<bool, 256> word{};
    for (int c = 0; c < 256; ++c)
        word[std::size_t(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return word;
}();

bool IsWordByte(char c) {
    return kWordBytes[static_cast<unsigned char>(c)];
}

// The words a line holds that the tests look for, found in one pass over its
// bytes: whether it names a procedure or a window (nearly every line names
// neither, and then needs none of their tests), and what it does with
// gadgets, from its "Gadget"s: every keyword ends in "Gadget", and so do
// CloseGadgetList and AddGadgetItem but for their tails.
struct LineWords {
    bool namesProcedure = false;
    bool namesWindow = false;
    // The keyword the line calls to make a gadget, or nullptr.
    const GadgetKeyword* called = nullptr;
    bool closesList = false;
    qsizetype addsItemAt = -1;  // where "AddGadgetItem(" starts
};

// Does word stand in line at i? The word's length is known here, so the
// comparison is made in place rather than by a call.
template <std::size_t N>
bool WordAt(QByteArrayView line, qsizetype i, const char (&word)[N]) {
    return line.size() - i >= qsizetype(N - 1) && std::memcmp(line.data() + i, word, N - 1) == 0;
}

// A line creates a gadget only where a keyword is called: directly followed by
// "(", and standing first on the line or right after an assignment. Lines that
// merely mention a gadget (Global, Declare, GadgetToolTip(InfoTextGadget, ...))
// create none.
// A keyword is a whole word, so the word that ends at the "(" is the only
// one that can be it.
const GadgetKeyword* KeywordCalledAt(QByteArrayView line, qsizetype end) {
    qsizetype start = end;
    while (start > 0 && IsWordByte(line[start - 1]))
        --start;
    const GadgetKeyword* entry = FindKeyword(QLatin1StringView(line.sliced(start, end - start)));
    if (!entry)
        return nullptr;
    const QByteArrayView before = TrimBlanksAndTabs(line.first(start));
    return before.isEmpty() || before.back() == '=' ? entry : nullptr;
}

// Adds the words of line from from on to what found holds of the line before.
void AddWords(QByteArrayView line, qsizetype from, LineWords& found) {
    ForEachByteOf(line.sliced(from), 'P', 'O', 'G', [&](qsizetype at) {
        at += from;
        switch (line[at]) {
        case 'P':
            found.namesProcedure = found.namesProcedure || WordAt(line, at, "Procedure");
            break;
        case 'O':
            found.namesWindow = found.namesWindow || WordAt(line, at, "OpenWindow");
            break;
        case 'G': {
            if (!WordAt(line, at, "Gadget"))
                break;
            const qsizetype after = at + 6;
            if (WordAt(line, after, "(") && !found.called)
                found.called = KeywordCalledAt(line, after);
            else if (WordAt(line, after, "List()") && at >= 5 && WordAt(line, at - 5, "Close"))
                found.closesList = true;
            else if (WordAt(line, after, "Item(") && at >= 3 && WordAt(line, at - 3, "Add") && found.addsItemAt < 0)
                found.addsItemAt = at - 3;
            break;
        }
        default:
            break;
        }
        return true;
    });
}

LineWords FindWords(QByteArrayView line) {
    LineWords found;
    AddWords(line, 0, found);
    return found;
}

std::int32_t NumberIn(QByteArrayView field) {
    return LowBits32(ParseInteger(field));
}

// A name stands without blanks or tabs in it nearly always: then the blanks
// around it are cut off and it is decoded as it stands, one text made. Blanks
// within are taken out of the decoded text, and so are those beside a byte of
// a longer character, whose decoding they would change.
QString WithoutBlanksAndTabs(QByteArrayView bytes) {
    const QByteArrayView kept = TrimBlanksAndTabs(bytes);
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    const bool plainEdges = kept.isEmpty() || ((kept.data() == bytes.data() || ascii(kept.front())) &&
                                               (kept.end() == bytes.end() || ascii(kept.back())));
    if (plainEdges && std::none_of(kept.begin(), kept.end(), [](char c) { return c == ' ' || c == '\t'; }))
        return DecodeUtf8(kept);
    return RemoveText(RemoveText(DecodeUtf8(bytes), u" "), u"\t");
}

// The first argument of the call whose "(" stands at open: up to the first
// comma, or to the closing parenthesis when there is none.
QByteArrayView FirstArgument(QByteArrayView line, qsizetype open) {
    qsizetype end = IndexOf(line, ",", open + 1);
    if (end < 0)
        end = IndexOf(line, ")", open + 1);
    if (end < 0)
        end = line.size();
    return line.sliced(open + 1, end - open - 1);
}

// The name a call made with a constant gives its object: the first argument,
// unless it is empty or #PB_Any (then nothing names it).
QString ConstantName(QByteArrayView line, qsizetype open) {
    const QString name = WithoutBlanksAndTabs(FirstArgument(line, open));
    return name == u"#PB_Any" ? QString() : name;
}

// The text of a tab: the quoted third argument of AddGadgetItem, or the argument as it stands.
QString TabText(QByteArrayView fromThirdArgument) {
    const QByteArrayView text = TrimBlanksAndTabs(fromThirdArgument);
    if (text.startsWith('"')) {
        const qsizetype close = IndexOf(text, "\"", 1);
        return DecodeUtf8(text.sliced(1, (close < 0 ? text.size() : close) - 1));
    }
    return DecodeUtf8(TrimBlanksAndTabs(FieldViewAt(FieldViewAt(text, 1, ","), 1, ")")));
}

// The type as written: where it is a keyword, as the text every gadget of
// that keyword shares, so that a large form does not hold it once a gadget.
// The shared texts are kept for the program's life and refer to it as raw
// data: a record's copy counts no reference, which a large form would make a
// hundred thousand times.
QString TypeText(QByteArrayView bytes, const GadgetKeyword* entry) {
    static const auto* const kept = [] {
        auto* texts = new std::vector<std::u16string>;
        for (const GadgetKeyword& keyword : GadgetKeywords)
            texts->push_back(QString(keyword.keyword).toStdU16String());
        return texts;
    }();
    if (!entry)
        return DecodeUtf8(bytes);
    const std::u16string& text = (*kept)[std::size_t(entry - GadgetKeywords)];
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// The run of word bytes that starts at from ends here.
qsizetype WordEnd(QByteArrayView line, qsizetype from) {
    while (from < line.size() && IsWordByte(line[from]))
        ++from;
    return from;
}

// A gadget line in the designer's own shape, `  Name = Keyword(...`: the
// name, the keyword's entry, and where the call's "(" stands.
struct PlainCall {
    QByteArrayView name;
    const GadgetKeyword* keyword = nullptr;
    qsizetype open = -1;
};

// The designer writes nearly every gadget line in that shape. There the " = "
// and the "(" are the line's first and neither word holds a blank, so the
// general cutting (CutGadget) finds this name and keyword too; no keyword
// when the line has another shape.
PlainCall PlainCallIn(QByteArrayView line) {
    qsizetype at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    const qsizetype nameEnd = WordEnd(line, at);
    if (nameEnd == at || !WordAt(line, nameEnd, " = "))
        return {};
    const qsizetype keywordStart = nameEnd + 3;
    const qsizetype keywordEnd = WordEnd(line, keywordStart);
    if (!WordAt(line, keywordEnd, "("))
        return {};
    const GadgetKeyword* keyword =
        FindKeyword(QLatin1StringView(line.sliced(keywordStart, keywordEnd - keywordStart)));
    return {line.sliced(at, nameEnd - at), keyword, keywordEnd};
}

// The comma fields 2 to 5 of the line, each as FieldViewAt (line, k, ",")
// cuts it, read as the gadget's designed place. No comma stands before from.
void CutPlace(QByteArrayView line, qsizetype from, GadgetRecord& record) {
    std::int32_t* const numbers[] = {&record.x, &record.y, &record.width, &record.height};
    qsizetype commas[5];
    int found = 0;
    ForEachByteOf(line.sliced(from), ',', ',', ',', [&](qsizetype at) {
        commas[found++] = from + at;
        return found < 5;
    });
    for (int k = 0; k < 4 && k < found; ++k) {
        const qsizetype end = k + 1 < found ? commas[k + 1] : line.size();
        *numbers[k] = NumberIn(line.sliced(commas[k] + 1, end - commas[k] - 1));
    }
}

// Cuts the gadget's name, type and designed place out of its line; gives the
// type's keyword entry, or nullptr for a type that is none.
const GadgetKeyword* CutGadget(QByteArrayView line, GadgetRecord& record) {
    const qsizetype open = IndexOf(line, "(", 0);
    const QByteArrayView beforeCall = open < 0 ? line : line.first(open);
    // The first " = " of the line, and whether it stands before the call.
    const qsizetype assigned = IndexOf(line, " = ", 0);
    const bool assignedBeforeCall = assigned >= 0 && assigned + 3 <= beforeCall.size();
    record.name.clear();
    const GadgetKeyword* entry = nullptr;
    bool withConstant = false;
    if (open >= 0 && !assignedBeforeCall) {
        // A gadget made with a constant, ButtonGadget(#Button_0, ...), or kept
        // in no variable, TextGadget(#PB_Any, ...): nothing can name the latter
        // in code, so it has no name.
        const QByteArray keyword = beforeCall.toByteArray().replace(' ', "").replace('\t', "");
        entry = FindKeyword(QLatin1StringView(keyword));
        if (entry) {
            record.name = ConstantName(line, open);
            record.type = TypeText(keyword, entry);
            withConstant = true;
        }
    }
    if (!withConstant) {
        // Releases that indent with tabs leave them before the name.
        record.name = WithoutBlanksAndTabs(assigned < 0 ? line : line.first(assigned));
        // Between the first " = " and the next one before the call.
        QByteArrayView type;
        if (assignedBeforeCall) {
            type = beforeCall.sliced(assigned + 3);
            if (const qsizetype next = IndexOf(type, " = ", 0); next >= 0)
                type = type.first(next);
        }
        entry = FindKeyword(QLatin1StringView(type));
        record.type = TypeText(type, entry);
    }
    CutPlace(line, 0, record);
    return entry;
}

// Is candidate the splitter itself or a gadget that holds it? Placing that in
// the splitter would make the splitter hold itself.
bool HoldsOrIs(const RecordList& records, std::int32_t candidate, std::int32_t splitter) {
    for (std::int32_t at = splitter; at >= 0; at = HolderOf(records[at])) {
        if (at == candidate)
            return true;
    }
    return false;
}

// A splitter names its two gadgets, made before it, as its sixth and seventh arguments.
void PlaceInSplitter(QByteArrayView line, RecordList& records, std::int32_t splitter) {
    GadgetRecord& split = records[splitter];
    split.splitsVertically = IndexOf(line, "#PB_Splitter_Vertical", 0) >= 0;
    for (std::int32_t pane = 1; pane <= 2; ++pane) {
        const QString name = WithoutBlanksAndTabs(FieldViewAt(FieldViewAt(line, 5 + pane, ","), 1, ")"));
        std::int32_t child = -1;
        records.forEachNamed(name, [&](const GadgetRecord& r) {
            const auto at = static_cast<std::int32_t>(&r - &records[0]);
            if (at < splitter)
                child = at;
        });
        if (child < 0 || records[child].splitter >= 0 || HoldsOrIs(records, child, splitter))
            continue;
        records[child].splitter = splitter;
        records[child].pane = pane;
    }
}

// Adds the record a gadget line makes, in the gadget lists now open: cut
// fills in what the line gives and hands back the keyword's entry (nullptr
// for a type that is none).
template <typename Cut>
void MakeRecord(QByteArrayView line, RecordList& records, FormReading& open, Cut cut) {
    const auto index = static_cast<std::int32_t>(records.size());
    // Made where it stays: a large form makes a hundred thousand.
    GadgetRecord& record = records.appendNew();
    const GadgetKeyword* keyword = cut(record);
    if (!open.containers.empty()) {
        record.parent = open.containers.back();
        record.tab = std::max<qsizetype>(records[record.parent].tabs.size() - 1, 0);
    }
    const GadgetRole role = keyword ? keyword->role : GadgetRole::Gadget;
    if (OpensGadgetList(role))
        open.containers.push_back(index);
    if (role == GadgetRole::Splitter)
        PlaceInSplitter(line, records, index);
}

// AddGadgetItem on the innermost open panel starts its next tab.
void AddTab(QByteArrayView line, qsizetype at, RecordList& records, const FormReading& open) {
    const QByteArrayView call("AddGadgetItem(");
    if (at < 0 || open.containers.empty())
        return;
    GadgetRecord& panel = records[open.containers.back()];
    const qsizetype paren = at + call.size() - 1;
    if (RoleOfType(panel.type) != GadgetRole::Panel || WithoutBlanksAndTabs(FirstArgument(line, paren)) != panel.name)
        return;
    // The tab's text is the third argument, which may hold commas of its own.
    qsizetype comma = IndexOf(line, ",", paren + 1);
    if (comma >= 0)
        comma = IndexOf(line, ",", comma + 1);
    panel.tabs << (comma < 0 ? QString() : TabText(line.sliced(comma + 1)));
}

// Where a call of that name starts in the line, not as the tail of a longer
// name (as in MyOpenWindow()); -1 when it has none.
qsizetype CallOf(QByteArrayView line, QByteArrayView call) {
    for (qsizetype at = IndexOf(line, call, 0); at >= 0; at = IndexOf(line, call, at + 1)) {
        const char before = at > 0 ? line[at - 1] : ' ';
        if (!std::isalnum(static_cast<unsigned char>(before)) && before != '_')
            return at;
    }
    return -1;
}

// The designer reads its locks back from which values mention a size: the
// window's (its FormWindowWidth contains WindowWidth), a container's, or a
// panel item's.
void ReadLock(QByteArrayView line, DesignerLocks& designerLocks) {
    const QByteArrayView call("ResizeGadget(");
    const qsizetype at = IndexOf(line, call, 0);
    if (at < 0 || !TrimBlanksAndTabs(line.first(at)).isEmpty())
        return;
    const std::vector<QByteArrayView> arguments = CallArguments(line, at + call.size() - 1);
    if (arguments.size() < 5)
        return;
    static constexpr QByteArrayView across[] = {"WindowWidth", "GadgetWidth", "ItemWidth"};
    static constexpr QByteArrayView down[] = {"WindowHeight", "GadgetHeight", "ItemHeight"};
    DesignerLock lock{WithoutBlanksAndTabs(arguments[0]), {}};
    for (std::size_t k = 0; k < 4; ++k) {
        for (QByteArrayView size : (k % 2 == 0 ? across : down)) {
            if (IndexOf(arguments[k + 1], size, 0) >= 0)
                lock.marks[k] = 1;
        }
    }
    designerLocks.locks.push_back(std::move(lock));
}

// What OpenWindow's flags (its seventh argument) let the window do. Only a
// list of the target language's constants is judged: a variable or an
// expression may hold any flags, and then nothing is said.
WindowSizing SizingOf(const std::vector<QByteArrayView>& arguments) {
    if (arguments.size() < 5)
        return WindowSizing::Unknown;
    // Without flags the window has a title and a close box, nothing more.
    if (arguments.size() < 7 || TrimBlanksAndTabs(arguments[6]).isEmpty())
        return WindowSizing::Fixed;
    bool sizing = false;
    bool maximising = false;
    qsizetype from = 0;
    const QByteArrayView flags = arguments[6];
    while (from <= flags.size()) {
        qsizetype bar = IndexOf(flags, "|", from);
        if (bar < 0)
            bar = flags.size();
        const QByteArrayView flag = TrimBlanksAndTabs(flags.sliced(from, bar - from));
        if (flag.size() < 2 || flag[0] != '#')
            return WindowSizing::Unknown;
        for (const char c : flag.sliced(1)) {
            if (!IsWordByte(c))
                return WindowSizing::Unknown;
        }
        // Constants are names of the target language: any case is the same one.
        sizing = sizing || flag.compare("#PB_Window_SizeGadget", Qt::CaseInsensitive) == 0;
        maximising = maximising || flag.compare("#PB_Window_MaximizeGadget", Qt::CaseInsensitive) == 0;
        from = bar + 1;
    }
    return sizing ? WindowSizing::Resizable : maximising ? WindowSizing::MaximiseOnly : WindowSizing::Fixed;
}

// Releases before 5.20 open the window with its size as numbers, in a
// procedure without parameters; the first OpenWindow( gives the size unless a
// window procedure line does.
void ReadOpenWindowSize(QByteArrayView line, FormWindow& window, FormReading& reading) {
    const QByteArrayView call("OpenWindow(");
    const qsizetype at = reading.openWindowMet ? -1 : CallOf(line, call);
    if (at < 0)
        return;
    reading.openWindowMet = true;
    const std::vector<QByteArrayView> arguments = CallArguments(line, at + call.size() - 1);
    window.sizing = SizingOf(arguments);
    if (reading.sizeFromProcedure)
        return;
    window.windowWidthText = arguments.size() > 3 ? WithoutBlanksAndTabs(arguments[3]) : QString();
    window.windowHeightText = arguments.size() > 4 ? WithoutBlanksAndTabs(arguments[4]) : QString();
}

// What a line's words do to the open gadget lists: one closed, a tab added.
void EndGadgetLists(QByteArrayView line, const LineWords& words, RecordList& records, FormReading& reading) {
    if (words.closesList && !reading.containers.empty())
        reading.containers.pop_back();
    AddTab(line, words.addsItemAt, records, reading);
}

// The lines that name a procedure or a window, and those of the designer's
// procedure ResizeGadgets...(): the window's size and variable, the window
// procedure, whether a procedure is open, and the locks. Each test sees the
// line as the tests before it left it, and so do the gadget tests after
// them: the line is handed back as they are to see it.
QByteArrayView ReadProcedureAndWindow(QByteArrayView line, bool namesProcedure, bool namesWindow, Form& form,
                                      FormReading& reading) {
    FormWindow& window = form.window;
    const QByteArrayView trimmed = TrimBlanksAndTabs(line);
    if (trimmed.startsWith("Procedure ") || trimmed.startsWith("Procedure."))
        reading.inProcedure = true;
    else if (trimmed.startsWith("EndProcedure"))
        reading.inProcedure = false;
    if (namesProcedure && FindText(line, "Procedure ResizeGadgets") > 0) {
        reading.inLocks = true;
        form.designerLocks.present = true;
        form.designerLocks.procedure = WithoutBlanksAndTabs(FieldViewAt(trimmed.sliced(10), 1, "("));
    } else if (reading.inLocks && namesProcedure && FindText(line, "EndProcedure") > 0) {
        reading.inLocks = false;
    } else if (reading.inLocks) {
        ReadLock(line, form.designerLocks);
    }
    // A window procedure without parameters gives no size here.
    const QByteArrayView whole = line;
    if (window.openProcedure.isEmpty() && trimmed.startsWith("Procedure Open"))
        window.openProcedure = WithoutBlanksAndTabs(FieldViewAt(trimmed.sliced(10), 1, "("));
    if (namesProcedure && FindText(line, "Procedure Open") > 0 && FindText(line, "x = ") > 0) {
        line = FieldViewAt(line, 2, "x = ");
        window.windowWidthText = DecodeUtf8(FieldViewAt(FieldViewAt(line, 3, ","), 4, " "));
        window.windowHeightText = TrimTrailing(DecodeUtf8(FieldViewAt(FieldViewAt(line, 4, ","), 4, " ")), u')');
        reading.sizeFromProcedure = true;
    }
    if (namesWindow)
        ReadOpenWindowSize(whole, window, reading);
    if (namesWindow && FindText(line, "= OpenWindow") > 0) {
        line = FieldViewAt(line, 1, "=");
        window.windowVar = WithoutBlanksAndTabs(line);
    } else if (namesWindow && TrimBlanksAndTabs(line).startsWith("OpenWindow(")) {
        // A window made with a constant: OpenWindow(#Window_0, ...).
        const QString name = ConstantName(line, IndexOf(line, "(", 0));
        if (!name.isEmpty())
            window.windowVar = name;
    }
    return line;
}

} // namespace

void ProcessFormLine(QByteArrayView line, Form& form, FormReading& reading) {
    // The designer's own gadget line, with no word that a procedure or a
    // window test looks for, is cut without the general search: only the
    // words after its call are looked for (a list closed, a tab added). The
    // reading of a 100k-gadget form takes 17 ms so, 22 ms the general way.
    if (!reading.inLocks) {
        if (const PlainCall call = PlainCallIn(line); call.keyword) {
            LineWords words;
            words.called = call.keyword;
            AddWords(line, call.open + 1, words);
            const LineWords inName = FindWords(call.name);
            if (!words.namesProcedure && !words.namesWindow && !inName.namesProcedure && !inName.namesWindow) {
                MakeRecord(line, form.records, reading, [&](GadgetRecord& record) {
                    record.name = QString::fromLatin1(call.name);
                    record.type = TypeText({}, call.keyword);
                    CutPlace(line, call.open, record);
                    return call.keyword;
                });
                EndGadgetLists(line, words, form.records, reading);
                return;
            }
        }
    }
    if (IsComment(line))
        return;
    LineWords words = FindWords(line);
    // Every test of a procedure or a window looks for a word the line would hold.
    if (words.namesProcedure || words.namesWindow || reading.inLocks) {
        const QByteArrayView seen = ReadProcedureAndWindow(line, words.namesProcedure, words.namesWindow, form, reading);
        if (seen.data() != line.data() || seen.size() != line.size()) {
            line = seen;
            words = FindWords(line);
        }
    }
    if (words.called)
        MakeRecord(line, form.records, reading, [&](GadgetRecord& record) { return CutGadget(line, record); });
    EndGadgetLists(line, words, form.records, reading);
}

} // namespace dw
