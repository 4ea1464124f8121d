# Writes the time of the build to the header `output`. The compiler's own macros would come out of its cache stale.
string(TIMESTAMP now "%H:%M:%S %b %d %Y")
file(WRITE ${output} "inline constexpr const char* kBuildStamp = \"${now}\";\n")
