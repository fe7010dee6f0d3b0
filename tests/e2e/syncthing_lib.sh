# Two Syncthing instances on this machine, talking over loopback only, for the end-to-end tests
# of a library kept in sync. Sourced after e2e_lib.sh (uses fail).
#
# Each instance has its own home (config, keys, database) under ST_ROOT, its REST interface and
# its sync listener on 127.0.0.1 at ports free when the test starts, and an API key made here.
# Discovery (global and local), relays, NAT traversal, usage and crash reports and upgrades are
# off; each instance knows the other by a static tcp://127.0.0.1 address. One folder, shared by
# both, is watched (fsWatcher) and rescanned every few seconds; the tests still ask for a scan
# and wait until both sides hold the same files, so no step depends on a guess of how long a
# transfer takes. Every instance runs as one process (--no-restart: no monitor process) and is
# stopped by its process id.

ST_FOLDER_ID="kavrix-library"
ST_NAMES=()                   # instance names, in the order they were made
declare -A ST_PID ST_GUI ST_LISTEN ST_KEY ST_ID ST_DIR ST_HOME

# The test's deadline: a wait gives up, and the test fails, once SECONDS passes it.
ST_DEADLINE="${ST_DEADLINE:-100}"

# Free TCP ports on 127.0.0.1, as many as asked for, all distinct. The kernel picks them; each is
# closed again before it is used, and a clash with another program in that moment makes the
# instance's start fail with a clear message rather than a wrong result.
free_ports() {
    perl -MIO::Socket::INET -e '
        my @s = map { IO::Socket::INET->new(LocalAddr => "127.0.0.1", LocalPort => 0,
                                            Proto => "tcp", Listen => 1) or die "$!\n" } 1 .. $ARGV[0];
        print join(" ", map { $_->sockport } @s), "\n";' "$1"
}

# st_make NAME FOLDER: a home for instance NAME that shares FOLDER (made if missing).
st_make() {
    local name="$1" folder="$2" home="$ST_ROOT/$1" out
    mkdir -p "$home" "$folder/.stfolder"
    out="$(syncthing generate --home="$home" --no-default-folder 2>&1)" ||
        fail "syncthing generate for $name: $out"
    ST_ID[$name]="$(sed -n 's/.*Device ID: *\([A-Z0-9-]*\).*/\1/p' <<<"$out" | head -1)"
    [ -n "${ST_ID[$name]}" ] || fail "syncthing generate printed no device ID: $out"
    ST_KEY[$name]="$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')"
    (umask 077 && echo "X-API-Key: ${ST_KEY[$name]}" >"$home/api-key-header")
    ST_DIR[$name]="$folder"
    ST_HOME[$name]="$home"
    ST_NAMES+=("$name")
}

# st_configure: gives every instance its ports, API key and options in the config.xml that
# syncthing generate wrote (every setting named there must be found, so a changed format fails
# here, not later). Devices and the folder are added over REST once running (st_share), so that
# Syncthing fills in its own defaults for everything not named.
st_configure() {
    local ports i=0 name
    read -r -a ports <<<"$(free_ports $((2 * ${#ST_NAMES[@]})))"
    for name in "${ST_NAMES[@]}"; do
        ST_GUI[$name]="${ports[i]}"
        ST_LISTEN[$name]="${ports[i + 1]}"
        i=$((i + 2))
        perl -0777 -i -e '
            my ($gui, $key, $listen) = splice @ARGV, 0, 3;
            local $_ = <>;
            my %set = (listenAddress => "tcp://127.0.0.1:$listen",
                       globalAnnounceEnabled => "false", localAnnounceEnabled => "false",
                       relaysEnabled => "false", natEnabled => "false",
                       announceLANAddresses => "false", startBrowser => "false",
                       urAccepted => "-1", crashReportingEnabled => "false",
                       autoUpgradeIntervalH => "0", reconnectionIntervalS => "5",
                       progressUpdateIntervalS => "1");
            s{(<gui\b[^>]*>.*?<address>)[^<]*(</address>)}{${1}127.0.0.1:$gui$2}s or die "no GUI address\n";
            s{<apikey>[^<]*</apikey>}{<apikey>$key</apikey>} or die "no API key\n";
            for my $k (sort keys %set) {
                s{<$k>[^<]*</$k>}{<$k>$set{$k}</$k>} or die "no option $k\n";
            }
            print;' "${ST_GUI[$name]}" "${ST_KEY[$name]}" "${ST_LISTEN[$name]}" \
            "${ST_HOME[$name]}/config.xml" || fail "the config of syncthing $name has another form"
    done
}

# st_share: tells each running instance the other ones (static loopback address) and shares
# the folder with all of them.
st_share() {
    local name other devices="" body
    for name in "${ST_NAMES[@]}"; do
        devices+="${devices:+,}{\"deviceID\":\"${ST_ID[$name]}\"}"
    done
    for name in "${ST_NAMES[@]}"; do
        for other in "${ST_NAMES[@]}"; do
            [ "$name" = "$other" ] && continue
            body="{\"deviceID\":\"${ST_ID[$other]}\",\"name\":\"$other\","
            body+="\"addresses\":[\"tcp://127.0.0.1:${ST_LISTEN[$other]}\"]}"
            st_api "$name" POST /rest/config/devices "$body" >/dev/null ||
                fail "syncthing $name did not take device $other"
        done
        body="{\"id\":\"$ST_FOLDER_ID\",\"label\":\"Kavrix Library\",\"path\":$(json_string "${ST_DIR[$name]}"),"
        body+="\"type\":\"sendreceive\",\"rescanIntervalS\":5,\"fsWatcherEnabled\":true,"
        body+="\"fsWatcherDelayS\":1,\"devices\":[$devices]}"
        st_api "$name" POST /rest/config/folders "$body" >/dev/null ||
            fail "syncthing $name did not take the folder"
        # The conflict scenarios need conflict copies: Syncthing's default keeps 10.
        [ "$(st_api "$name" GET "/rest/config/folders/$ST_FOLDER_ID" |
            st_json '$j->{maxConflicts} != 0 && $j->{fsWatcherEnabled} ? 1 : 0')" = 1 ] ||
            fail "syncthing $name's folder keeps no conflict copies or is not watched"
    done
}

json_string() { perl -MJSON::PP -e 'print JSON::PP->new->allow_nonref->encode($ARGV[0])' "$1"; }

# st_api NAME METHOD PATH [BODY]: one REST call; prints the answer, fails on an HTTP error. The
# API key goes to curl in a file of the instance's home (mode 600), not on its command line,
# where any local user could read it.
st_api() {
    local name="$1" method="$2" path="$3"
    local args=(-sS --fail --max-time 10 -X "$method" -H "@${ST_HOME[$name]}/api-key-header")
    [ $# -ge 4 ] && args+=(-H "Content-Type: application/json" --data "$4")
    curl "${args[@]}" "http://127.0.0.1:${ST_GUI[$name]}$path"
}

# st_ask: st_api for the checks that are repeated while waiting: an error is only "not yet".
st_ask() { st_api "$@" 2>/dev/null; }

# st_json EXPR: evaluates a Perl expression over the JSON on stdin ($j is the decoded value);
# prints nothing when the input is not JSON.
st_json() {
    perl -MJSON::PP -e 'local $/; my $j = decode_json(<STDIN>); my $r = eval $ARGV[0];
                        die $@ if $@; print $r // "", "\n"' "$1" 2>/dev/null
}

# st_wait WHAT CMD...: runs CMD until it succeeds; fails the test at the deadline. CMD says
# nothing on stderr while it only waits (st_ask), so a fail inside it is seen.
st_wait() {
    local what="$1"; shift
    while ! "$@" >/dev/null; do
        if ((SECONDS > ST_DEADLINE)); then
            st_logs
            fail "timed out ($SECONDS s into the test) waiting until $what"
        fi
        sleep 0.2
    done
}

st_logs() {
    local name
    for name in "${ST_NAMES[@]}"; do
        echo "--- last lines of syncthing $name's log" >&2
        tail -n 15 "${ST_HOME[$name]}/syncthing.log" >&2 2>/dev/null || true
    done
}

st_start() {
    local name="$1"
    STNODEFAULTFOLDER=1 STNOUPGRADE=1 STNORESTART=1 \
        syncthing serve --home="${ST_HOME[$name]}" --no-browser --no-restart --no-upgrade \
        --logflags=3 >"${ST_HOME[$name]}/syncthing.log" 2>&1 &
    ST_PID[$name]=$!
}

st_stop() {
    local name="$1" pid="${ST_PID[$1]:-}"
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    ST_PID[$name]=""
}

st_stop_all() {
    local name
    for name in "${ST_NAMES[@]}"; do st_stop "$name"; done
}

# Whether NAME answers; a process that ended fails the test at once.
st_pong() {
    kill -0 "${ST_PID[$1]}" 2>/dev/null || { st_logs; fail "syncthing $1 ended"; }
    st_ask "$1" GET /rest/system/ping | grep -q pong
}

# Whether NAME has a live connection to OTHER.
st_connected() {
    [ "$(st_ask "$1" GET /rest/system/connections |
        st_json "\$j->{connections}{'${ST_ID[$2]}'}{connected} ? 1 : 0")" = 1 ]
}

# Starts every instance and waits until each answers and is connected to every other one.
st_start_all() {
    local name other
    for name in "${ST_NAMES[@]}"; do st_start "$name"; done
    for name in "${ST_NAMES[@]}"; do
        st_wait "syncthing $name answers on 127.0.0.1:${ST_GUI[$name]}" st_pong "$name"
    done
    st_share
    st_connect_all
}

st_connect_all() {
    local name other
    for name in "${ST_NAMES[@]}"; do
        for other in "${ST_NAMES[@]}"; do
            [ "$name" = "$other" ] && continue
            st_wait "syncthing $name is connected to $other" st_connected "$name" "$other"
        done
    done
}

# The files of the shared folder that Syncthing would carry, with the checksum of each: all
# but its marker, its ignore file, its temporary files and the names the ignore file covers
# (name patterns, as the shipped one has).
st_tree() {
    local dir="$1" line skip=()
    if [ -f "$dir/.stignore" ]; then
        while IFS= read -r line; do
            line="${line#"(?d)"}"
            case "$line" in "" | //* | "#"*) continue ;; esac
            skip+=(! -name "$line")
        done <"$dir/.stignore"
    fi
    (cd "$dir" && find . -path ./.stfolder -prune -o -type f ! -name .stignore \
        ! -name '.syncthing.*.tmp' "${skip[@]}" -print0 | sort -z | xargs -0 -r sha1sum)
}

# Whether NAME's folder is idle, needs nothing, and every other instance has all of it.
st_settled() {
    local name="$1" other status
    status="$(st_ask "$name" GET "/rest/db/status?folder=$ST_FOLDER_ID")" || return 1
    [ "$(st_json '$j->{state} eq "idle" && $j->{needTotalItems} == 0 ? 1 : 0' <<<"$status")" = 1 ] ||
        return 1
    for other in "${ST_NAMES[@]}"; do
        [ "$name" = "$other" ] && continue
        [ "$(st_ask "$name" GET "/rest/db/completion?folder=$ST_FOLDER_ID&device=${ST_ID[$other]}" |
            st_json '$j->{completion} == 100 && $j->{needItems} == 0 && $j->{needDeletes} == 0 ? 1 : 0')" = 1 ] ||
            return 1
    done
}

# Whether every instance is settled and all folders hold the same files.
st_all_in_sync() {
    local name first="" tree
    for name in "${ST_NAMES[@]}"; do
        st_settled "$name" || return 1
        tree="$(st_tree "${ST_DIR[$name]}")"
        if [ -z "$first" ]; then first="$tree"; elif [ "$tree" != "$first" ]; then return 1; fi
    done
}

# st_sync: has every instance scan its folder now (the watcher would, a second later) and waits
# until all are in sync.
st_sync() {
    local name
    for name in "${ST_NAMES[@]}"; do
        st_api "$name" POST "/rest/db/scan?folder=$ST_FOLDER_ID" >/dev/null ||
            fail "syncthing $name refused to scan"
    done
    st_wait "both folders are in sync" st_all_in_sync
}

# Stops and resumes the connection between all instances (edits made meanwhile conflict).
st_pause() {
    local name other
    for name in "${ST_NAMES[@]}"; do
        for other in "${ST_NAMES[@]}"; do
            [ "$name" = "$other" ] && continue
            st_api "$name" POST "/rest/system/pause?device=${ST_ID[$other]}" >/dev/null ||
                fail "syncthing $name could not pause $other"
        done
    done
    for name in "${ST_NAMES[@]}"; do
        for other in "${ST_NAMES[@]}"; do
            [ "$name" = "$other" ] && continue
            st_wait "syncthing $name has let go of $other" eval "! st_connected $name $other"
        done
    done
}

st_resume() {
    local name other
    for name in "${ST_NAMES[@]}"; do
        for other in "${ST_NAMES[@]}"; do
            [ "$name" = "$other" ] && continue
            st_api "$name" POST "/rest/system/resume?device=${ST_ID[$other]}" >/dev/null ||
                fail "syncthing $name could not resume $other"
        done
    done
    st_connect_all
}

# Every path in NAME's global index (what the instances exchange), one a line.
st_global_paths() {
    st_api "$1" GET "/rest/db/browse?folder=$ST_FOLDER_ID" | perl -MJSON::PP -0777 -ne '
        sub walk { my ($prefix, $node) = @_;
            if (ref $node eq "ARRAY") { walk($prefix, $_) for @$node; return }
            return unless ref $node eq "HASH";
            my $p = $prefix eq "" ? $node->{name} : "$prefix/$node->{name}";
            print "$p\n";
            walk($p, $node->{children}) if $node->{children};
        }
        walk("", decode_json($_));'
}
