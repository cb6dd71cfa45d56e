#include "presentation/localization/sheet_parser.h"
#include "support/target.h"

void Fuzz(runtime::ByteView input) {
    for (const auto delimiter : {I18n::SheetParser::Delimiter::Comma, I18n::SheetParser::Delimiter::Tab}) {
        static_cast<void>(I18n::SheetParser::Parse(runtime::AsText(input), delimiter));
    }
}
