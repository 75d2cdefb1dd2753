// A stand-in for the system's libblas.so.3: the reference BLAS exports the BLAS
// functions alone; an optimised one also exports its own identifying function.
void cblas_sgemm(void) {}

#ifdef FAKE_BLAS_IDENTITY
const char *FAKE_BLAS_IDENTITY(void) { return "fake"; }
#endif
