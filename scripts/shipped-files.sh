# What the Windows and the browser versions ship beside the game besides its resources: the faces
# the Linux build's font aliases pick (those platforms have no fontconfig, or not these faces),
# and the licences of the libraries built into them. Sourced by build-windows.sh and build-web.sh.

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
# unpacked under SOURCES, FOLDER/PACKAGE.txt.
library_licences() {
    local package tree
    for package in libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype zlib tinyxml2; do
        tree=$(find "$1/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)
        cp "$tree/debian/copyright" "$2/$package.txt"
    done
}
