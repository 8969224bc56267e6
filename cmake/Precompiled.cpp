// The target that makes a shared precompiled header compiles only that header
// (cmake/Veltro.cmake, veltro_precompile).
