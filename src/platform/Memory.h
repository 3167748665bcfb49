#pragma once
// How the program's heap gives memory back.

namespace platform {

// Big buffers (from 128 KiB) are mapped on their own and unmapped when
// freed. glibc raises that size each time such a buffer is freed, up to
// 32 MiB, after which the big buffers of a flood (a history's chunks, the
// socket's reads) stay in the heap when freed and the program keeps the
// most it ever held. Called first thing at start.
void keepHeapCompact();

}  // namespace platform
