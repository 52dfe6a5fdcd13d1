#!/bin/sh
# Draws the promoted title, Kitewake: a six-second clip with its jingle, and a still for when the clip is
# not there yet. Usage: make-promotion.sh FONT OUTPUT_FOLDER
set -eu
font="$1"
out="$2"
sky="gradients=s=480x480:r=30:d=6:c0=0x1e90ff:c1=0x7fd8ff:c2=0xffb347:nb_colors=3:speed=0.02"
# The kite is a diamond that loops across the sky.
kite="color=c=0xff4f6d:s=60x60:r=30:d=6,format=rgba,rotate=PI/4:c=none:ow=86:oh=86"
fly="overlay=x='197+150*sin(t*1.3)':y='107+60*sin(t*2.1)'"
band="drawbox=x=0:y=380:w=480:h=100:color=0x0b3d91@0.85:t=fill"
title="drawtext=fontfile=$font:text=KITEWAKE:fontsize=78:fontcolor=white:borderw=5:bordercolor=0x0b3d91:x=(w-tw)/2:y=250"
jingle="aevalsrc=0.25*sin(2*PI*(440+110*floor(mod(t*2\,4)))*t)*exp(-3*mod(t\,0.5)):s=44100:d=6"

ffmpeg -v error -y -f lavfi -i "$sky" -f lavfi -i "$jingle" \
  -f lavfi -i "$kite" -filter_complex "[0:v][2:v]$fly,$band,$title,drawtext=fontfile=$font:text=Ride the wind:fontsize=40:fontcolor=0xffe066:x=(w-tw)/2:y=405,format=yuv420p[v]" \
  -map "[v]" -map 1:a -c:v libx264 -preset veryfast -crf 28 -c:a aac -b:a 64k -shortest "$out/kitewake.mp4"

ffmpeg -v error -y -f lavfi -i "$sky" -f lavfi -i "$kite" \
  -filter_complex "[0:v]trim=start=3,setpts=PTS-STARTPTS[s];[s][1:v]overlay=x=320:y=90,$band,$title,drawtext=fontfile=$font:text=Play free today:fontsize=40:fontcolor=0xffe066:x=(w-tw)/2:y=405[v]" \
  -map "[v]" -frames:v 1 -update 1 "$out/kitewake.png"
