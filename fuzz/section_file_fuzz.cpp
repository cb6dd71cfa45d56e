#include "matchview/players/section_parser.h"
#include "support/target.h"

// The first byte picks the kind of record; the rest is the file, as it is after unscrambling.
void Fuzz(runtime::ByteView input) {
    if (input.empty()) return;
    Game::DreyJsonParse::InitFileParseData();
    const auto& names = Game::DreyJsonParse::kSectionNames;
    const auto name = names[input[0] % std::size(names)];
    (void)Game::DreyJsonParse::ParsePlain(name, input.subspan(1), "fuzz");
}
