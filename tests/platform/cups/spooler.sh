# The printer tests' own print spooler, sourced by printer_case.sh: a CUPS scheduler in a
# directory of the test's own under /tmp (mode 0755: the scheduler runs its jobs as lp,
# which cannot reach a tree under /root), listening only on a unix socket there, with one
# raw queue "q" whose device is an AppSocket printer played by appsocket_printer.py.
# Everything started is stopped by its pid when the test ends, and the directory removed
# (kept with FW_PRINTER_KEEP=1).

here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
pids=()

stop_all() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  if [ -n "${FW_PRINTER_KEEP:-}" ]; then
    echo "the test's files are in $top" >&2
  elif [ -n "${top:-}" ]; then
    rm -rf "$top"
  fi
}

# make_top: the test's directory, in $top; CUPS_SERVER names its socket. The developer's own
# printer choices (LPDEST, PRINTER, lpoptions in ~/.cups and /etc/cups, client.conf) are left
# out: the clients read theirs from the test's directory.
make_top() {
  top=$(mktemp -d /tmp/finwater-printer.XXXXXX)
  chmod 0755 "$top"
  # A failed test first shows what it has (diagnose, when the test defines one).
  trap '[ $? -ne 0 ] && type diagnose >/dev/null 2>&1 && diagnose; stop_all' EXIT
  mkdir -p "$top/etc/ppd" "$top/etc/ssl" "$top/spool/tmp" "$top/cache" "$top/state" "$top/log" \
    "$top/printer"
  mkdir -p "$top/home"
  export CUPS_SERVER="$top/cups.sock" CUPS_SERVERROOT="$top/etc" HOME="$top/home"
  unset LPDEST PRINTER
}

# start_printer: the AppSocket printer; its jobs arrive as $top/printer/job.N.
start_printer() {
  python3 "$here/appsocket_printer.py" "$top/printer" &
  pids+=($!)
  printer_pid=$!
  wait_for "the printer's port" test -s "$top/printer/port"
}

# start_scheduler: cupsd with the private configuration, and the raw queue q (enabled,
# accepting jobs, the default destination) printing to the AppSocket printer.
start_scheduler() {
  cat >"$top/etc/cupsd.conf" <<CONF
Listen $top/cups.sock
LogLevel ${FW_CUPS_LOGLEVEL:-info}
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$top/etc/cups-files.conf" <<CONF
ServerRoot $top/etc
RequestRoot $top/spool
TempDir $top/spool/tmp
CacheDir $top/cache
StateDir $top/state
ErrorLog $top/log/error_log
AccessLog $top/log/access_log
PageLog $top/log/page_log
Printcap $top/printcap
User lp
Group lp
SystemGroup root
CONF
  /usr/sbin/cupsd -f -c "$top/etc/cupsd.conf" -s "$top/etc/cups-files.conf" \
    >"$top/log/cupsd.out" 2>&1 &
  pids+=($!)
  scheduler_pid=$!
  wait_for "the scheduler" scheduler_running
  # (lpadmin warns that raw queues are deprecated: they are what passes a job unchanged.)
  lpadmin -p q -E -v "socket://127.0.0.1:$(cat "$top/printer/port")" -m raw 2>&1 |
    grep -v 'Raw queues are deprecated' >&2
  lpadmin -d q || exit 1
  lpstat -p q >/dev/null || { echo "FAIL: no queue q" >&2; exit 1; }
}

scheduler_running() {
  [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]
}

# wait_for WHAT COMMAND...: until the command succeeds, at most 20 seconds.
wait_for() {
  local what=$1 tries=200
  shift
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    if [ $tries -le 0 ]; then
      echo "FAIL: $what did not come up" >&2
      exit 1
    fi
    sleep 0.1
  done
}

has_jobs() {  # has_jobs N: the printer has taken at least N jobs
  [ "$(jobs_received)" -ge "$1" ]
}

# jobs_received: how many jobs the AppSocket printer has taken whole.
jobs_received() {
  local n=0
  while [ -f "$top/printer/job.$((n + 1))" ]; do n=$((n + 1)); done
  echo $n
}
