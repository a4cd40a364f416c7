// Broadside: a two-player naval battle, against the computer or over the network.

#include "app/Form1.h"
#include "app/Startup.h"

int main() { return RunGame<TForm1>(); }
