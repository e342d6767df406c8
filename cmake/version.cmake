# The project's version, the one place it is written: the packages' names,
# the Windows binaries' file and product versions and the console's --version
# all come from it, in this project and in the module built alone.
set(TAVIX_VERSION 2.0)
