#!/bin/sh
# Draws the help viewer's pictures into this folder. Needs ImageMagick; the results are checked in.
set -eu
cd "$(dirname "$0")"

# Chosen to stand out from both a light and a dark window.
ink='#2b5f9e' blue='#3f88dc' pale='#b4d3f6' paper='#fafaf7' grey='#858585'

# crisp SIZE DRAWING, smooth SIZE DRAWING: the drawing on a clear ground, written to standard output.
# A crisp drawing counts in whole pixels, a smooth one from the pixels' corners.
crisp() { convert -size "$1" xc:none +antialias -draw "$2" miff:-; }
smooth() {
  convert -size "$1" xc:none -scale 1600% -draw "scale 16,16 $2" -filter box -resize "$1" miff:-
}

# The four ways in which the viewer wants a drawing stored.
face() { convert - -alpha off -type TrueColor "BMP3:$1.bmp"; }
mask() { convert - -alpha extract -type TrueColor "BMP3:$1.bmp"; }  # white covers
keyed() { convert - -background white -flatten -alpha off -type TrueColor "BMP3:$1.bmp"; }
clear() { convert - -strip -type TrueColorAlpha "BMP:$1.bmp"; }

masked() {
  "$2" "$3" "$4" | face "$1"
  "$2" "$3" "$4" | mask "$1mask"
}
two_state() {
  masked "$1" smooth "$2" "fill '$grey' $3"
  smooth "$2" "fill '$blue' stroke '$ink' stroke-width 1 stroke-linejoin round $3" | face "$1cr"
}
lens() {
  echo "stroke '$blue' stroke-width 2.6 stroke-linecap round fill none path 'M 10.5,10.5 L 14,14'
        stroke-width 1.8 fill '$pale' circle 6.5,6.5 6.5,1.4"
}

two_state navback 15x18 "polygon 0,9 8,1 8,6 15,6 15,12 8,12 8,17"
two_state navnext 15x18 "polygon 15,9 7,1 7,6 0,6 0,12 7,12 7,17"
two_state navhistory 9x6 "polygon 0,0 9,0 4.5,6"

masked navhome smooth 19x18 "fill '$ink' rectangle 3,8 16,17 fill '$paper' rectangle 4,8 15,16
  fill '$blue' rectangle 8,11 11,16
  stroke '$ink' stroke-width 1 stroke-linejoin round polygon 0.7,8.5 9.5,0.7 18.3,8.5"
masked navprint crisp 19x18 "stroke '$ink' fill '$paper' rectangle 4,1 14,7
  fill '$blue' rectangle 1,6 17,13 fill '$paper' rectangle 4,11 14,16
  stroke '$blue' line 6,13 12,13 stroke none fill '$pale' rectangle 14,8 15,8"

sheet="stroke '$ink' fill '$paper' polygon 2,0 9,0 13,4 13,15 2,15 fill '$pale' polygon 9,0 13,4 9,4"
book="stroke '$ink' fill '$blue' rectangle 2,0 13,15 fill '$paper' rectangle 4,12 13,15 line 4,0 4,12
  stroke none fill '$pale' rectangle 7,3 11,3 rectangle 7,5 11,5"
crisp 16x16 "$book" | keyed bookblue
crisp 16x16 "$book" | mask contentsmask
crisp 16x16 "stroke '$ink' fill '$blue' rectangle 0,4 14,14
  fill '$paper' polygon 1,2 5,2 7,3 7,13 5,12 1,12 polygon 13,2 9,2 7,3 7,13 9,12 13,12
  stroke '$blue' line 3,5 5,5 line 3,7 5,7 line 3,9 5,9 line 9,5 11,5 line 9,7 11,7 line 9,9 11,9" |
  keyed bookblueopen
crisp 16x16 "$sheet stroke '$blue' line 5,7 10,7 line 5,9 10,9 line 5,11 10,11" | keyed docwhite

masked navindex crisp 16x16 "stroke '$ink' fill '$paper' rectangle 1,0 14,15
  stroke none fill '$ink' rectangle 3,3 4,4 rectangle 3,7 4,8 rectangle 3,11 4,12
  fill '$blue' rectangle 6,3 12,4 rectangle 6,7 10,8 rectangle 6,11 12,12"
masked navsearch smooth 16x16 "$(lens)"
# A keyed picture has no soft edge: it would show as a white halo on a dark window.
smooth 16x16 "$(lens)" | convert - -channel A -threshold 58% miff:- | keyed navfind

crisp 3x24 "fill '$grey' $(for y in 0 4 8 12 16 20; do echo "rectangle 0,$y 2,$((y + 1))"; done)" |
  keyed grabber

pen="fill none stroke '$blue' stroke-linecap round stroke-linejoin round"
smooth 15x16 "fill '$blue' polygon 2.5,11 7.5,4.5 12.5,11" | clear navlstup
smooth 15x16 "fill '$blue' polygon 2.5,5 7.5,11.5 12.5,5" | clear navlstdown
smooth 15x16 "$pen stroke-width 1.3 path 'M 4.7,12.4 L 7.5,6 L 10.3,12.4 M 5.8,10.5 L 9.2,10.5'" |
  clear navtssmall
smooth 15x16 "$pen stroke-width 1.8 path 'M 3,12.3 L 7.5,2.8 L 12,12.3 M 4.8,9.5 L 10.2,9.5'" |
  clear navtslarge
crisp 15x16 "fill '$blue' rectangle 3,7 12,8" | clear navlstcoll
crisp 15x16 "fill '$blue' rectangle 3,7 12,8 rectangle 7,3 8,12" | clear navlstexp
