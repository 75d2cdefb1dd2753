#pragma once

// The program writes no core file: one holds the process's memory, and with it the
// library's key and whatever the user's recordings and texts left there. A crash is
// still recorded by the crash reporter, which keeps no memory of the process.
namespace CoreFiles {

// Lowers the process's core file size limit to zero, first thing at the start, for the
// application and the GPU trial child alike (the programs it starts inherit it). The
// hard limit stays the user's: the limit binds this process, not the programs the user
// may later open from it. False where the system refused it.
bool disable();

} // namespace CoreFiles
