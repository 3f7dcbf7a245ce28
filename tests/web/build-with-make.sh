#!/bin/sh
# Configures the project with Make, CMake's default generator here, in a scratch folder, builds
# the page alone, and finds there every file of the site the test build made.
# Usage: build-with-make.sh SOURCE_DIR SITE_DIR
set -eu
source_dir=$1
expected_site=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake -S "$source_dir" -B "$scratch" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DBUILD_TESTING=OFF -DMOJIPON_WEB=ON
cmake --build "$scratch" --target web_site -j 4

(cd "$expected_site" && find . -type f | sort) >"$scratch/expected.txt"
(cd "$scratch/web/site" && find . -type f | sort) >"$scratch/built.txt"
diff -u "$scratch/expected.txt" "$scratch/built.txt"
echo "the site built with Make holds the same $(wc -l <"$scratch/built.txt") files"
