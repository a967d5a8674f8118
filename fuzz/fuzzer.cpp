// What libFuzzer calls. The build names the trial in VEXAL_TRIAL.

#include "fuzz/mutation.h"
#include "fuzz/trials.h"

extern "C" {

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t capacity);

/// Fontconfig keeps offsets in place of pointers, so what it holds looks lost for as long as it is in use.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    vexal::fuzz::VEXAL_TRIAL({data, size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t capacity, unsigned seed)
{
    if (seed % 5 == 0)
        return LLVMFuzzerMutate(data, size, capacity);
    return vexal::fuzz::Mutated({data, size}, seed).copy(data, capacity);
}

std::size_t LLVMFuzzerCustomCrossOver(const char* data, std::size_t size, const char* other, std::size_t otherSize,
                                      char* result, std::size_t capacity, unsigned seed)
{
    return vexal::fuzz::Crossed({data, size}, {other, otherSize}, seed).copy(result, capacity);
}

} // extern "C"
