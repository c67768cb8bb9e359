// orramund's entry point (the command line arrives with the front ends).
#include <cstdio>

int main() {
    std::fputs("orramund: the program is being assembled\n", stderr);
    return 2;
}
