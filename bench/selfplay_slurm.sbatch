#!/bin/bash
# One self-play run as a Slurm job array: task k of N plays the games
# k*GAMES/N up to (k+1)*GAMES/N - 1 on all the cores Slurm gives it, and
# writes its answer to selfplay-<job>-<k>.json. Once every task is done,
# bench/selfplay_merge.sh adds the parts up:
#
#   sbatch --array=0-15 bench/selfplay_slurm.sbatch
#   cat selfplay-<job>-*.json | bench/selfplay_merge.sh
#
# GAMES and SEED come from the environment (sbatch --export=ALL,GAMES=...);
# the engine from ENGINE, else quillmoor-engine on PATH (/usr/games).
#SBATCH --job-name=quillmoor-selfplay
#SBATCH --cpus-per-task=8
#SBATCH --time=00:30:00
#SBATCH --output=selfplay-%A-%a.json
set -euo pipefail
games=${GAMES:-16000000}
seed=${SEED:-1}
engine=${ENGINE:-$(PATH=$PATH:/usr/games command -v quillmoor-engine)}
task=${SLURM_ARRAY_TASK_ID:?run as a job array: sbatch --array=0-N}
tasks=${SLURM_ARRAY_TASK_COUNT:?run as a job array: sbatch --array=0-N}
first=$((task * games / tasks))
count=$(((task + 1) * games / tasks - first))
echo "{\"op\":\"selfplay\",\"games\":$count,\"seed\":$seed,\"first\":$first,\"threads\":0}" | "$engine"
