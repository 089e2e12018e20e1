#!/bin/sh
# Build-time asset generation: all model tables and all texture libraries, timed.
BUILD=${1:-build}
OUT=$(mktemp -d)
t0=$(date +%s%N)
"$BUILD/bin/modelgen" "$OUT" > /dev/null
t1=$(date +%s%N)
echo "modelgen_all_models_ms $(( (t1 - t0) / 1000000 )) models=$(ls "$OUT" | grep -c '^model_')"
t0=$(date +%s%N)
for lib in tut hud but; do
    args=""
    mkdir -p "$OUT/$lib"
    for svg in Assets/textures/$lib/*.svg; do
        n=$(basename "$svg" .svg)
        rsvg-convert -o "$OUT/$lib/$n.png" "$svg"
        args="$args $n=$OUT/$lib/$n.png"
    done
    "$BUILD/bin/texgen" "$OUT/assets$lib.c" $args
done
t1=$(date +%s%N)
echo "texture_render_and_pack_ms $(( (t1 - t0) / 1000000 )) images=$(ls Assets/textures/*/*.svg | wc -l)"
rm -rf "$OUT"
