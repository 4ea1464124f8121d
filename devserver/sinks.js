import { randomUUID } from 'node:crypto';
import { appendFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

/** Stands in for the log server, the report store and the mail service with files in the data folder. */
export class Sinks {
  #folder;

  constructor(folder) {
    this.#folder = folder;
  }

  logLine(text) {
    appendFileSync(join(this.#folder, 'client.log'), `${JSON.stringify(text)}\n`);
  }

  /** The file name the client proposes is not used: it never decides a path here. */
  report(text) {
    const folder = join(this.#folder, 'reports');
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, `${Date.now()}-${randomUUID()}.txt`), text);
  }

  mail(letter) {
    appendFileSync(join(this.#folder, 'mailbox.jsonl'), `${JSON.stringify(letter)}\n`, { mode: 0o600 });
  }
}
