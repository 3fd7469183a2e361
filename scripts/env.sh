#!/usr/bin/env bash
# Shared by scripts/test and scripts/run: the Wine prefix, a display and a persistent wineserver.
# Helpers started here are stopped by rx7ka_stop_helpers (an EXIT trap of the caller).
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export RX7KA_DEPS="${RX7KA_DEPS:-$ROOT/.deps}"
# Each checkout has its own prefix, so one run stopping its wineserver never ends another's tests.
export WINEPREFIX="$ROOT/.deps/wineprefix"
mkdir -p "$ROOT/.deps"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY
RX7KA_XVFB_PID=""

rx7ka_start_display() {
  if [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  if [[ -n ${DISPLAY:-} ]] && ! command -v xdpyinfo >/dev/null && [[ -z ${RX7KA_FORCE_XVFB:-} ]]; then return 0; fi
  local n
  for n in $(seq 90 140); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    RX7KA_XVFB_PID=$!
    local i
    for i in $(seq 1 50); do
      [[ -e /tmp/.X11-unix/X$n ]] && break
      kill -0 "$RX7KA_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$RX7KA_XVFB_PID" 2>/dev/null && [[ -e /tmp/.X11-unix/X$n ]]; then
      export DISPLAY=":$n"
      return 0
    fi
    RX7KA_XVFB_PID=""
  done
  echo "no free X display" >&2
  return 1
}

# Wine's desktop process belongs to the display it was started on, and every Wine program takes the id of
# the desktop's pointer-clip window from it. A wineserver left by an earlier session on another display
# hands out an id that means nothing there, or names one of the program's own windows once X reuses it;
# Wine unmaps it when the pointer's focus moves and X ends the program (BadWindow, X_UnmapWindow).
# So a server is joined only when it was started for this very display.
rx7ka_stop_other_display_wine() {
  local shown_on="$WINEPREFIX/.rx7ka-display"
  if [[ -z $RX7KA_XVFB_PID && -f $shown_on && $(<"$shown_on") == "${DISPLAY:-}" ]]; then return 0; fi
  wineserver -k >/dev/null 2>&1 || true
  timeout 20 wineserver -w >/dev/null 2>&1 || true
}

rx7ka_start_wine() {
  rx7ka_stop_other_display_wine
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "[setup] creating the Wine prefix" >&2
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  wineserver -p >/dev/null 2>&1 </dev/null &
  printf '%s\n' "${DISPLAY:-}" >"$WINEPREFIX/.rx7ka-display"
  if [[ ! -f $WINEPREFIX/.rx7ka-fonts ]]; then
    # The skin asks for Windows CJK fonts; under Wine the host's WenQuanYi font stands in for them.
    local f
    for f in "Microsoft YaHei" "SimSun" "NSimSun" "MS UI Gothic"; do
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$f" /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1 </dev/null || true
    done
    touch "$WINEPREFIX/.rx7ka-fonts"
  fi
  if [[ ! -f $WINEPREFIX/.rx7ka-unmanaged ]]; then
    # Under Xvfb with no window manager, every managed top-level window waits about 2 s for one.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null || true
    touch "$WINEPREFIX/.rx7ka-unmanaged"
  fi
  if [[ ! -f $WINEPREFIX/.rx7ka-aedebug ]]; then
    # A crash starts the debugger named here. Wine's own shows its crash dialog on the display and waits
    # for a click that never comes, so a crashed test sat until ctest's time-out. An empty command starts
    # nothing: the program ends at once with the exception code as its exit status, and Wine has already
    # written the exception ("wine: Unhandled ...") to its stderr. Auto keeps Wine from asking first.
    local aedebug='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
    wine reg add "$aedebug" /v Debugger /d "" /f >/dev/null 2>&1 </dev/null &&
      wine reg add "$aedebug" /v Auto /d 1 /f >/dev/null 2>&1 </dev/null &&
      touch "$WINEPREFIX/.rx7ka-aedebug"
  fi
  # Wine's own service processes start with the first program and inherit its output; one idle
  # program started here with its output on /dev/null keeps them alive, so no test's output pipe
  # stays open after the test ends.
  setsid bash -c 'sleep infinity | wine cmd /k' >/dev/null 2>&1 </dev/null &
  RX7KA_WINE_KEEPER=$!
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

rx7ka_stop_helpers() {
  wineserver -k >/dev/null 2>&1 || true
  if [[ -n ${RX7KA_WINE_KEEPER:-} ]]; then
    kill -- "-$RX7KA_WINE_KEEPER" >/dev/null 2>&1 || true
  fi
  if [[ -n $RX7KA_XVFB_PID ]]; then
    kill "$RX7KA_XVFB_PID" >/dev/null 2>&1 || true
    wait "$RX7KA_XVFB_PID" 2>/dev/null || true
  fi
}
