// Under the address sanitizer the graphics driver stays loaded to the end, so that the leak checker can still tell the
// memory that the driver keeps for the life of the process from ours. Linked into the tests and the tools that draw.

#ifdef THALOR_ADDRESS_SANITIZER
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif

// The software rasteriser's threads order their work by means that the thread sanitizer cannot see, since the driver is
// not built for it; what it reports inside the driver says nothing of our code.
#ifdef THALOR_THREAD_SANITIZER
extern "C" const char* __tsan_default_suppressions()
{
    return "race:swrast_dri.so\n";
}
#endif
