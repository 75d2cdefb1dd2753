// A stand-in for ggml's BLAS module: it links libblas.so.3, which the loader
// finds beside it.
extern void cblas_sgemm(void);

void fake_blas_module_compute(void) { cblas_sgemm(); }
