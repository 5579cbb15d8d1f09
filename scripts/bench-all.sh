#!/bin/bash
# Runs every window benchmark against its bare replay, each side in a
# process of its own, on the embedded engine and (when NURSERY_BENCH_SERVER
# names a server database) on the server, and prints one table: the
# window's and the bare's time, the ratio, and both sides' statement
# counts per iteration. Not run in CI: it takes minutes.
#
#   scripts/bench-all.sh [build-bench] [repetitions]
#
# The benchmarks that use the server database itself (rather than one of
# their own beside it) set up the demo hospital there when it is empty:
# name a database kept for them, e.g. one made by `CREATE DATABASE`.
#
# Both sides run under the allocator setting BenchApp fixes (glibc malloc,
# mmap/trim thresholds and top pad at 64 MiB), whatever the environment.
set -u
build=${1:-build-bench}
reps=${2:-3}

# program window bare
pairs=(
  "charge_bench BM_Charge_Save50Rows BM_Charge_BareInserts"
  "receivable_bench BM_Receivable_Save100Lines BM_Receivable_BareInserts"
  "posted_bench BM_PostedCharges_ListIntoGrid BM_PostedCharges_BareProcedure"
  "discharge_bench BM_DischargeList_LoadIntoGrid BM_DischargeList_BareQuery"
  "discharge_bench BM_DischargeSheetList_LoadIntoGrid BM_DischargeSheetList_BareQuery"
  "discharge_bench BM_DischargeSheetSave_Window BM_DischargeSheetSave_BareStatements"
  "assessment_bench BM_Fund_LoadCDFDetails BM_Fund_BareProcedure"
  "assessment_bench BM_Assessment_Save50Lines BM_Assessment_Save50BareStatements"
  "assessment_bench BM_AssessmentList_IntoGrid BM_AssessmentList_BareProcedure"
  "caserate_bench BM_CaseRate_OpenWindow BM_CaseRate_BareQueries"
  "caserate_send_bench BM_CaseRateOrder_Send BM_CaseRateOrder_BareStatements"
  "medadmin_bench BM_AdministeredMeds_Load BM_AdministeredMeds_LoadBare"
  "medadmin_bench BM_AdministeredMeds_Choose BM_AdministeredMeds_ChooseBare"
  "receivables_bench BM_Receivables_Candidates BM_Receivables_CandidatesBare"
  "receivables_bench BM_Receivables_PostedCharges BM_Receivables_PostedChargesBare"
  "returns_bench BM_PostedList_Find BM_PostedList_BareStatement"
  "returns_bench BM_Returns_Post30Lines BM_Returns_BareStatements"
  "pharmacy_bench BM_Pharmacy_Save40Rows BM_Pharmacy_BareInserts"
  "orders_bench BM_Orders_Save50Rows BM_Orders_BareSaveStatements"
  "orders_bench BM_Orders_FormInitialize BM_Orders_BareCatalogQueries"
  "orders_bench BM_Orders_FormInitializeEmptyLists BM_Orders_BareCatalogQueries"
  "chart_bench BM_Chart_HeaderLoad BM_Chart_BareStatements"
  "chart_bench BM_Chart_VitalSignsTab BM_Chart_VitalSignsBare"
  "chart_bench BM_Chart_NotesTab BM_Chart_NotesBare"
  "patients_bench BM_PatientList_LoadIntoGrid BM_PatientList_BareQuery"
  "lookups_bench BM_ItemPicker_ShowList BM_ItemPicker_BareQuery"
  "results_bench BM_LabTabular_Grid BM_LabTabular_BareProcedures"
  "userlogs_bench BM_UserLogs_View BM_UserLogs_Bare"
  "userlogs_bench BM_UserLogs_Report BM_UserLogs_ReportBare"
)

# One benchmark alone in its process: "median-ms statements" or "failed".
# The programs print their pairs' ratios on the console, so the figures
# are read from the JSON file the benchmark library writes beside it.
run_one() {
  local program=$1 name=$2 out json
  json=$(mktemp)
  "$build/bench/$program" --benchmark_filter="^$name\$" --benchmark_repetitions="$reps" \
    --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>&1 || { rm -f "$json"; echo failed; return; }
  out=$(cat "$json")
  rm -f "$json"
  python3 -c '
import json, sys
runs = json.load(sys.stdin)["benchmarks"]
med = [r for r in runs if r.get("aggregate_name") == "median"] or [r for r in runs if r.get("run_type") == "iteration"]
if not med or "error_occurred" in med[0] or any(r.get("error_occurred") for r in runs):
    print("failed"); sys.exit()
r = med[0]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[r.get("time_unit", "ns")]
print("%.3f %s" % (r["real_time"] * scale, ("%.0f" % r["statements"]) if "statements" in r else "-"))
' <<<"$out" 2>/dev/null || echo failed
}

engines=(embedded)
[ -n "${NURSERY_BENCH_SERVER:-}" ] && engines+=(server)
# BENCH_ENGINES="server" (or "embedded") runs one engine only; BENCH_ONLY
# (a grep pattern) only the pairs whose line matches it, to rerun a few.
[ -n "${BENCH_ENGINES:-}" ] && read -r -a engines <<<"$BENCH_ENGINES"

printf '%-40s %-9s %10s %10s %7s %12s %s\n' benchmark engine window_ms bare_ms ratio statements note
for engine in "${engines[@]}"; do
  for pair in "${pairs[@]}"; do
    [ -n "${BENCH_ONLY:-}" ] && ! grep -qE -- "$BENCH_ONLY" <<<"$pair" && continue
    read -r program window bare <<<"$pair"
    if [ ! -x "$build/bench/$program" ]; then
      printf '%-40s %-9s %s\n' "$window" "$engine" "not built"
      continue
    fi
    if [ "$engine" = embedded ]; then
      w=$(NURSERY_BENCH_SERVER= run_one "$program" "$window")
      b=$(NURSERY_BENCH_SERVER= run_one "$program" "$bare")
    else
      w=$(run_one "$program" "$window")
      b=$(run_one "$program" "$bare")
    fi
    read -r wt ws <<<"$w"
    read -r bt bs <<<"$b"
    if [ "$wt" = failed ] || [ "$bt" = failed ]; then
      printf '%-40s %-9s %10s %10s\n' "$window" "$engine" "$wt" "$bt"
      continue
    fi
    ratio=$(python3 -c "print('%.2f' % ($wt / $bt))")
    note=""
    [ "$ws" != "$bs" ] && note="statements differ"
    python3 -c "import sys; sys.exit(0 if $wt / $bt > 2 else 1)" && note="${note:+$note; }over 2x"
    printf '%-40s %-9s %10s %10s %6sx %12s %s\n' "$window" "$engine" "$wt" "$bt" "$ratio" "$ws/$bs" "$note"
  done
done
