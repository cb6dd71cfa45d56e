# Writes OUT, a source file that holds every file below FOLDER as the table DefaultPackageFiles().
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT files)
set(arrays "")
set(entries "")
set(index 0)
foreach(file ${files})
    file(READ ${FOLDER}/${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "constexpr std::uint8_t k${index}[] = {${bytes}};\n")
    string(APPEND entries "        {\"${file}\", runtime::Bytes(std::begin(k${index}), std::end(k${index}))},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUT} "// Made by the build from the folder tools/packing/package.
#include <cstdint>
#include <iterator>

#include \"packing/package_files.h\"

namespace zorn::pack {
namespace {

${arrays}
}  // namespace

const std::vector<SourceFile>& DefaultPackageFiles() {
    static const std::vector<SourceFile> files = {
${entries}    };
    return files;
}

}  // namespace zorn::pack
")
