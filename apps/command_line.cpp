// Compiles the shared precompiled command-line header that both programs reuse.
