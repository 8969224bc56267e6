/* The names of the program's types (typeinfo names, _ZTS*) in a section of
   their own after the read-only data. First those a launch reads: the names
   of classes (dynamic_cast and typeid compare them, type_index hashes them, a
   screen is named by its class) and of the shared pointers, vectors and
   optionals of them (a cached read's key holds the name of what it decodes).
   Then the standard library's own (shared pointers' control blocks, thread
   states), then those of types local to a function (lambdas, nearly all of
   them kept in a std::function and never asked their name). Left among the
   tables and strings a launch reads, they were mapped with them. An INSERT
   script: the rest of the layout stays the linker's own. */
SECTIONS
{
  .rodata.typenames : {
    *(.rodata._ZTSN* .rodata._ZTS[0-9]* .rodata._ZTSSt10shared_ptr* .rodata._ZTSSt6vector* .rodata._ZTSSt8optional*)
    *(.rodata._ZTSS*)
    *(.rodata._ZTS*)
  }
}
INSERT AFTER .rodata;
