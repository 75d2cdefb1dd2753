/* Preloaded into a benchmark side: mallopt and malloc_trim do nothing, so the process
   keeps the C library's own malloc limits (their sliding thresholds included) and hands
   back only what those limits hand back. */
#include <stddef.h>

int mallopt(int param, int value)
{
    (void)param;
    (void)value;
    return 1;
}

int malloc_trim(size_t pad)
{
    (void)pad;
    return 0;
}
