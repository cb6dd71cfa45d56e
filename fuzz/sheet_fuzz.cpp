#include "presentation/localization/sheet_parser.h"
#include "runtime/text_encoding.h"
#include "support/target.h"

void Fuzz(runtime::ByteView input) {
    for (const auto delimiter : {I18n::SheetParser::Delimiter::Comma, I18n::SheetParser::Delimiter::Tab}) {
        static_cast<void>(I18n::SheetParser::Parse(runtime::AsText(input), delimiter));
    }
    // Sheets from files may come in a multi-byte encoding, whose decoder meets every broken sequence.
    for (const auto* encoding : {"GB18030", "UTF-16LE"}) static_cast<void>(runtime::DecodeText(input, encoding));
}
