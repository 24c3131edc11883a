// A frame that reaches up into a program: the include order check must name this line.
#include "vpi/vpi.h"
#include "tarvik/grammar.h"
