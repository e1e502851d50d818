# Sourced by the build scripts. build_jobs MB prints how many jobs of MB
# megabytes each the memory available now holds, at most one per core and at
# least one: a compiler or linker killed for memory costs more than a slow
# build.
build_jobs() {
  local available_kb jobs
  available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
  jobs=$(( available_kb / ($1 * 1024) ))
  (( jobs > $(nproc) )) && jobs=$(nproc)
  (( jobs < 1 )) && jobs=1
  echo "$jobs"
}
