// The yardstick of the ephemeris command's start-up: a C++ program that
// prints one line and ends.
#include <iostream>

int main() { std::cout << "orramund\n"; }
