// Must not compile: a literal with a character that has no Windows-1251 byte.
#include "text/cp1251.h"

int main() { return static_cast<int>("Привет 中"_cp1251.size()); }
