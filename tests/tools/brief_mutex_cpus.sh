#!/usr/bin/env bash
# The store's write lock builds for CPUs other than the build machine's: its spin
# hint is x86's pause, aarch64's yield, and nothing elsewhere. Compiled with
# clang for each target against this machine's headers; two stand-in system
# headers make its 64-bit x86 C library headers usable for the other 64-bit
# targets (nothing of them is linked).
#   usage: brief_mutex_cpus.sh SOURCE_DIR CLANG++
set -euo pipefail
source_dir=$1 clang=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/include/gnu" "$work/include/bits"
: >"$work/include/gnu/stubs-32.h"
printf '#define __WORDSIZE 64\n#define __WORDSIZE_TIME64_COMPAT32 1\n#define __SYSCALL_WORDSIZE 64\n' \
  >"$work/include/bits/wordsize.h"
cat >"$work/spin.cpp" <<'CPP'
#include "tools/devserver/BriefMutex.h"
void Spin(DevServer::BriefMutex& mutex) {
    mutex.lock();
    mutex.unlock();
}
CPP
cxx=$(ls -d /usr/include/c++/* | sort -V | tail -1)
arch=$(ls -d /usr/include/*-linux-gnu | head -1)
failed=0
for target in x86_64-linux-gnu aarch64-linux-gnu riscv64-linux-gnu; do
  flags=(--target="$target" -std=c++20 -O2 -c -o "$work/$target.o" -I"$source_dir")
  [ "$target" = x86_64-linux-gnu ] ||
    flags+=(-nostdinc++ -isystem "$cxx" -isystem "$arch/c++/${cxx##*/}" -isystem "$work/include" -isystem "$arch")
  if "$clang" "${flags[@]}" "$work/spin.cpp" 2>"$work/$target.log"; then
    echo "ok: $target"
  else
    echo "FAILED: $target"; head -5 "$work/$target.log"; failed=1
  fi
done
exit $failed
