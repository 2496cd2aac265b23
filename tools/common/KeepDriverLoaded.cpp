// Under the address sanitizer the graphics driver stays loaded to the end, so that the leak checker can still tell the
// memory that the driver keeps for the life of the process from ours. Linked into the tests and the tools that draw.

#ifdef THALOR_ADDRESS_SANITIZER
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif
