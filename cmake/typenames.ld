/* The names of the program's types (typeinfo names, _ZTS*) in a section of
   their own after the read-only data: the names of classes first (a launch
   compares and hashes some of them: dynamic_cast, typeid, type_index), then
   the standard library's, then those of types local to a function (lambdas,
   nearly all of them kept in a std::function and never asked their name).
   Left among the tables and strings a launch reads, they were mapped with
   them. An INSERT script: the rest of the layout stays the linker's own. */
SECTIONS
{
  .rodata.typenames : {
    *(.rodata._ZTSN* .rodata._ZTS[0-9]*)
    *(.rodata._ZTSS*)
    *(.rodata._ZTS*)
  }
}
INSERT AFTER .rodata;
