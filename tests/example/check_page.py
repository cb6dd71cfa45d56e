"""check_page.py PAGE FOLDER: whether every block of C++, CMake and JSON that the page shows is, line for line, part of
a file below FOLDER, so that what the page shows is what gets compiled. Lines are compared without their indentation.
Exits 1 with each block that is not."""
import pathlib
import re
import sys


def unindented(text):
    return "\n".join(line.lstrip() for line in text.splitlines()) + "\n"


def main():
    page = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")
    files = [unindented(path.read_text(encoding="utf-8")) for path in sorted(pathlib.Path(sys.argv[2]).rglob("*"))
             if path.is_file() and path.suffix in (".cpp", ".h", ".txt", ".prefab", ".scene", ".json")]
    blocks = re.findall(r"^```(cpp|cmake|json)\n(.*?)^```$", page, re.MULTILINE | re.DOTALL)
    if not blocks:
        print("the page shows no code")
        return 1
    strays = [text for _, text in blocks if not any(unindented(text) in file for file in files)]
    for text in strays:
        print("the page shows code that the example does not have:\n" + text)
    return 1 if strays else 0


if __name__ == "__main__":
    sys.exit(main())
