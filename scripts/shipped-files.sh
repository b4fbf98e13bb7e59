# shellcheck shell=bash
# What the Windows and the browser versions ship beside the game besides its resources (and what
# of resources/ they leave out): the faces
# the Linux build's font aliases pick (those platforms have no fontconfig, or not these faces),
# and the licences of the libraries built into them. Sourced by build-windows.sh and build-web.sh.

# Files of resources/ that serve the Linux build alone: fontconfig's aliases (the other platforms
# map the names themselves) and git's placeholder.
# shellcheck disable=SC2034 # read by the scripts that source this one
resources_left_out=(fonts.conf .gitkeep)

declare -A font_packages=(
    [gkai00mp.ttf]=fonts-arphic-gkai00mp
    [wqy-microhei.ttc]=fonts-wqy-microhei
    [wqy-zenhei.ttc]=fonts-wqy-zenhei
    [SmileySans-Oblique.ttf]=fonts-smiley-sans
    [LiberationSans-Regular.ttf]=fonts-liberation2
)

# font_path FILE: where its Debian package installed the face FILE.
font_path() {
    local package=${font_packages[$1]} path
    path=$(dpkg -L "$package" | grep "/$1\$" | head -n 1)
    if [ -z "$path" ]; then
        echo "the package $package has no $1" >&2
        return 1
    fi
    echo "$path"
}

# font_licences FOLDER: each shipped face's licence, FOLDER/PACKAGE.txt.
font_licences() {
    local file package
    for file in "${!font_packages[@]}"; do
        package=${font_packages[$file]}
        cp "/usr/share/doc/$package/copyright" "$1/$package.txt"
    done
}

# library_licences SOURCES FOLDER: the licence of each library built from the source packages
# unpacked under SOURCES (one folder a package, as cross-libraries.sh fetches them, so the
# libraries are listed there alone), FOLDER/PACKAGE.txt.
library_licences() {
    local dir tree
    for dir in "$1"/*/; do
        tree=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1)
        cp "$tree/debian/copyright" "$2/$(basename "$dir").txt"
    done
}
