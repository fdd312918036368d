// Bytes as a form file: the import must take any of them, say how it went,
// and skimming the first line must agree with reading it.
#include "fuzz/fuzz_support.h"
#include "import/form_import.h"
#include "text/text_file.h"
#include "text/text_ops.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dw;
    const QString path = fuzz::ScratchPath("form.pbf");
    fuzz::WriteFile(path, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    const FormImport imported = ImportFormFile(path);
    const FormRead read = imported.read;
    const Form& form = imported.form;
    // A regular file is always opened: it is a form or none.
    DW_FUZZ_CHECK(read == FormRead::Read || read == FormRead::NotAForm || read == FormRead::Unfinished);
    DW_FUZZ_CHECK(read == FormRead::Read || form.records.isEmpty());
    for (const GadgetRecord& record : form.records) {
        DW_FUZZ_CHECK(record.marks == Marks{});
        DW_FUZZ_CHECK(!record.name.contains(u' ') && !record.name.contains(u'\t'));
        bool found = false;
        form.records.forEachNamed(record.name, [&found, &record](const GadgetRecord& r) { found |= &r == &record; });
        DW_FUZZ_CHECK(found);
    }

    const QString phrase = QStringLiteral("Form Designer for Purebasic - 5.2");
    TextReader reader;
    DW_FUZZ_CHECK(reader.open(path));
    const bool named = DecodeUtf8(reader.readLine()).contains(phrase);
    DW_FUZZ_CHECK(reader.open(path));
    DW_FUZZ_CHECK(reader.skimLineFor({"Form Designer for Purebasic - 5.2"}) == named);
    return 0;
}
