// The application program veltro-beta (VeltroProgram says what it does).
#include "VeltroBeta/VeltroProgram.hpp"

int main(int argc, char** argv) { return veltro::VeltroProgram::run(argc, argv); }
