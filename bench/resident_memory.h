// A process's resident memory, as the kernel reports it in /proc.
#pragma once

#include <sys/types.h>

namespace quillmoor {

// VmRSS of the process in KiB; -1 when its status cannot be read.
long resident_kib(pid_t pid);

}  // namespace quillmoor
