# The version of the header that cmake/web/nlohmann_jsonConfig.cmake stands for.
set(PACKAGE_VERSION 3.11.2)
set(PACKAGE_VERSION_COMPATIBLE TRUE)
