#pragma name "Paint"
#include "tinted"
#pragma fragment
void main() { fragColor = TintedColor(); }