// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Room for a burst of small allocations on a helper thread.

#include <cstddef>

namespace tavlo::audio {

// Grows the calling thread's own malloc heap by about `bytes` at once, and
// asks for huge pages there, before work that makes many thousands of small
// allocations (reading a SoundFont). The C library grows a thread's heap one
// page at a time otherwise: a system call per page, each of which stalls the
// program's other threads, and a page fault per page. Only a hint: where the
// C library or the system works differently, nothing changes.
void ReserveThreadHeap(std::size_t bytes);

}  // namespace tavlo::audio
