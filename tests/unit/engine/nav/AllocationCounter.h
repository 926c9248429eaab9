#pragma once

namespace navtest {
/// Heap allocations made through operator new by this test program so far.
long AllocationCount();
}  // namespace navtest
